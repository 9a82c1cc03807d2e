#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

// How every 360 view turns: one finger (the mouse) dragged across the screen turns the camera
// this component sits on as if the picture were held under the finger: a drag to the right turns
// the view to the left, a drag upwards tilts it down. The turn is a heading and a pitch (held
// within +-85 degrees, so the view never flips over the poles), taken up afresh from the camera's
// rotation whenever the component is enabled, so a view reset to no rotation starts straight
// ahead. Two or more fingers turn nothing. The angle per pixel follows the camera's field of view
// and the screen's height, so the picture moves with the finger.
class PanoDragLook : public engine::Component {
public:
    static constexpr float kMaxPitch = 85.0f;
    // Degrees per pixel when there is no camera or screen to measure.
    static constexpr float kFallbackDegreesPerPixel = 0.1f;

    float heading = 0.0f;
    float pitch = 0.0f;

    void OnEnable() override;
    void Update() override;

    // The turn of one finger movement, in degrees: (heading change, pitch change).
    static engine::Vector2 TurnOf(const engine::Vector2& fingerDelta, float degreesPerPixel);

private:
    float DegreesPerPixel() const;
};

}  // namespace velmora
