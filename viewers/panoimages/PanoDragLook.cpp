/*
 * Holds the view as two running angles: enabling reads them from the transform, and each drag step
 * changes them and rebuilds the whole rotation with zero roll.
 */
#include "viewers/panoimages/PanoDragLook.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

namespace {

// An Euler angle from 0..360 to -180..180.
float Signed(float degrees) {
    // An upward tilt read as 350 becomes -10; unconverted, the pitch clamp in OnEnable would turn
    // it into 85.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace

engine::Vector2 PanoDragLook::TurnOf(const engine::Vector2& fingerDelta, float degreesPerPixel) {
    return {-fingerDelta.x * degreesPerPixel, fingerDelta.y * degreesPerPixel};
}

void PanoDragLook::OnEnable() {
    const engine::Vector3 euler = transform().eulerAngles();
    pitch = std::clamp(Signed(euler.x), -kMaxPitch, kMaxPitch);
    heading = Signed(euler.y);
}

float PanoDragLook::DegreesPerPixel() const {
    const auto* camera = GetComponent<engine::Camera>();
    const float height = static_cast<float>(engine::Device::ScreenHeight());
    // A 60-degree field over 1200 pixels gives 0.05, so a drag of 100 pixels to the right changes
    // the heading by -5.
    return camera && height > 0.0f ? camera->fieldOfView / height : kFallbackDegreesPerPixel;
}

void PanoDragLook::Update() {
    if (engine::Input::touchCount() != 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved)
        return;
    const engine::Vector2 turn = TurnOf(touch.deltaPosition, DegreesPerPixel());
    heading += turn.x;
    // The stored pitch itself is clamped, so a drag back from the limit turns the view at once.
    pitch = std::clamp(pitch + turn.y, -kMaxPitch, kMaxPitch);
    transform().SetLocalRotation(engine::Euler({pitch, heading, 0.0f}));
}

}  // namespace velmora
