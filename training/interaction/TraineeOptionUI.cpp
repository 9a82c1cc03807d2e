/*
 * Binds an answer option to the button component on its own object.
 */
#include "training/interaction/TraineeOptionUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace velmora {

void TraineeOptionUI::Init() {
    optionButton = gameObject().GetComponent<engine::Button>();
}

}  // namespace velmora
