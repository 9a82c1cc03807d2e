/*
 * Forwards an animator's state events to the virtual hooks, but only for the state called
 * `stateName`. Enabling finds the animator if none was given and subscribes; disabling
 * unsubscribes.
 */
#include "ui/buttons/AnimatorStateBehaviour.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void AnimatorStateBehaviour::OnEnable() {
    if (!animator)
        animator = GetComponent<engine::Animator>();
    Listen(true);
}

void AnimatorStateBehaviour::OnDisable() {
    Listen(false);
}

void AnimatorStateBehaviour::Listen(bool on) {
    if (on) {
        // Remembers the animator actually subscribed to, so that replacing `animator` while
        // enabled does not make the later removal go to the wrong one.
        listening_ = animator;
        if (!listening_)
            return;
        listening_->OnStateEnter.Add({this, &AnimatorStateBehaviour::Entered});
        listening_->OnStateExit.Add({this, &AnimatorStateBehaviour::Exited});
        return;
    }
    if (listening_) {
        listening_->OnStateEnter.Remove({this, &AnimatorStateBehaviour::Entered});
        listening_->OnStateExit.Remove({this, &AnimatorStateBehaviour::Exited});
    }
    listening_ = nullptr;
}

void AnimatorStateBehaviour::Entered(engine::Animator& source, const std::string& state) {
    if (state == stateName)
        OnStateEnter(source);
}

void AnimatorStateBehaviour::Exited(engine::Animator& source, const std::string& state) {
    if (state == stateName)
        OnStateExit(source);
}

}  // namespace velmora
