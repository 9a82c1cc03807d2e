/*
 * Switches a screen through one animator bool, set by a task a frame after enabling and cleared at
 * once by DisableScreen.
 */
#include "ui/buttons/ScreenControllerHL.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void ScreenControllerHL::OnEnable() {
    StartTask(EnableScreen());
}

engine::Task ScreenControllerHL::EnableScreen() {
    co_await engine::NextFrame();
    // Looked up after the wait, so an animator added during that frame is still found; without
    // one, nothing happens.
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool(kEnabledParameter, true);
}

void ScreenControllerHL::DisableScreen() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool(kEnabledParameter, false);
}

}  // namespace velmora
