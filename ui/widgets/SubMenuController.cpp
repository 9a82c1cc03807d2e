/*
 * Connects the close button's click to the closing clip; the button has to be set before
 * OnCloseButtonAnimation runs, or nothing is attached.
 */
#include "ui/widgets/SubMenuController.h"

#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace velmora {

void SubMenuController::OnCloseButtonAnimation() {
    if (closeButton)
        closeButton->onClick.AddListener({this, &SubMenuController::CloseAnimation});
}

void SubMenuController::CloseAnimation() {
    // Without an animation component the click has no effect.
    if (auto* animation = GetComponent<engine::Animation>())
        animation->Play(kCloseClip);
}

}  // namespace velmora
