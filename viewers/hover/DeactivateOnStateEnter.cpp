/*
 * Enabling subscribes to the animator's state event, and a matching state name passes the label's
 * object and its target to the manager.
 */
#include "viewers/hover/DeactivateOnStateEnter.h"

#include "viewers/hover/AnnotationManager.h"
#include "viewers/hover/AnnotationPlayer.h"

namespace velmora {

void DeactivateOnStateEnter::OnEnable() {
    // The animator must be found before Listen, which does nothing without one.
    if (!animator)
        animator = GetComponent<engine::Animator>();
    Listen(true);
}

void DeactivateOnStateEnter::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void DeactivateOnStateEnter::Listen(bool on) {
    if (engine::Animator* labelAnimator = animator.Get())
        labelAnimator->OnStateEnter.Subscribe({this, &DeactivateOnStateEnter::OnStateEnter}, on);
}

void DeactivateOnStateEnter::OnStateEnter(engine::Animator&, const std::string& state) {
    if (state != stateName)
        return;
    AnnotationManager* manager = AnnotationManager::Instance();
    // The target is read before the manager is called, because AnnotationPlayer::OnDisable clears
    // it.
    const AnnotationPlayer* player = GetComponent<AnnotationPlayer>();
    if (manager)
        manager->DeactivateAnnotation(player ? player->Target() : nullptr, gameObject());
}

}  // namespace velmora
