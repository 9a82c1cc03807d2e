#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace velmora {

// A persona button of the training panel: its label and its button. The runner only destroys and
// empties its list of them when the training UI resets; nothing in the system makes one.
class PersonaUI : public engine::Component {
public:
    engine::Ref<engine::Text> personaText;
    engine::Ref<engine::Button> personButton;

    // Takes the button from its own object (none when the object has no button).
    void Init();
};

}  // namespace velmora
