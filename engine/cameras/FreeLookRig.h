#pragma once

#include <array>
#include <string_view>

#include "engine/cameras/VirtualCameraBase.h"

namespace engine {

// One input-driven axis of a free-look rig. Each frame its value moves by the input times
// `maxSpeed` times the frame time; a wrapping axis runs round its range, another stops at its
// ends. The input is whatever a script last wrote; the rig does not reset it.
struct AxisState {
    float value = 0.0f;
    float maxSpeed = 0.0f;        // value units per second at an input of 1
    float inputAxisValue = 0.0f;  // written by input code, typically in -1..1
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wrap = false;

    void Step(float deltaTime);
};

// A free-look rig: a virtual camera that rides three horizontal orbits (top, middle, bottom)
// around its follow target. The horizontal axis is the heading about world up in degrees; the
// vertical axis, 0 (bottom) to 1 (top), slides the camera between the orbits, blending height and
// radius linearly between neighbours. The camera faces the look-at target, else the follow
// target. Without a follow target the transform stays where it is.
class FreeLookRig : public VirtualCameraBase {
public:
    struct Orbit {
        float height = 0.0f;  // above the follow target, metres
        float radius = 0.0f;  // horizontal distance from it, metres
    };
    static constexpr std::size_t kTop = 0;
    static constexpr std::size_t kMiddle = 1;
    static constexpr std::size_t kBottom = 2;

    std::array<Orbit, 3> orbits{Orbit{4.0f, 2.0f}, Orbit{2.0f, 4.0f}, Orbit{0.5f, 2.0f}};
    AxisState xAxis{0.0f, 300.0f, 0.0f, -180.0f, 180.0f, true};
    AxisState yAxis{0.5f, 2.0f, 0.0f, 0.0f, 1.0f, false};

    std::string_view typeName() const override { return "FreeLookRig"; }
    CameraPose UpdatePose(float deltaTime) override;

    // The orbit for a vertical axis value (clamped to 0..1).
    Orbit OrbitAt(float y) const;
    // Where the rig stands for the current axes, relative to the follow target.
    Vector3 OffsetFromTarget() const;
};

}  // namespace engine
