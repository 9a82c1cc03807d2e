#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace velmora {

// Shifts a rectangle by a fixed offset with a 0.2 s tween (bound to a scene button).
class UIRectShiftController : public engine::Component {
public:
    static constexpr float kShiftTime = 0.2f;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 shiftBy{0.0f};
    float duration = 0.2f;  // not read: the shift always takes kShiftTime
    float delay = 0.0f;     // not read

    // Tweens the anchored position from its current value to current + shiftBy.
    void Shift();
};

}  // namespace velmora
