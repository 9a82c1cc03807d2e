#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace velmora {

// One answer button of a plain choice: its label and its button. Made from the runner's answer
// button template under the button grid and destroyed by the runner when the next choice shows or
// the training UI resets.
class TraineeOptionUI : public engine::Component {
public:
    engine::Ref<engine::Text> optionText;
    engine::Ref<engine::Button> optionButton;

    // Takes the button from its own object.
    void Init();
};

}  // namespace velmora
