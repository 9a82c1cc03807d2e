/*
 * Fills personButton from the component's own object when Init is called.
 */
#include "training/runner/PersonaUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace velmora {

void PersonaUI::Init() {
    personButton = GetComponent<engine::Button>();
}

}  // namespace velmora
