#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/style/ButtonStyle.h"

namespace engine {
class Selectable;
class Text;
}  // namespace engine

namespace velmora {

// Paints a button's face and label from its style by state (normal, under the pointer, pressed,
// not interactable), once a frame. The builders add it to every button they make; without a
// selectable on its object it leaves the colours alone.
class ButtonTint : public engine::Component {
public:
    ButtonStyle style;
    engine::Ref<engine::Text> label;

    void LateUpdate() override;
    // Paints the current state at once (builders call it so the first frame is right).
    void Apply();
};

}  // namespace velmora
