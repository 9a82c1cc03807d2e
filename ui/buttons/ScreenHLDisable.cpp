/*
 * Switches the object off only when the state is left, so it stays active while the state runs.
 */
#include "ui/buttons/ScreenHLDisable.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void ScreenHLDisable::OnStateExit(engine::Animator& animator) {
    animator.gameObject().SetActive(false);
}

}  // namespace velmora
