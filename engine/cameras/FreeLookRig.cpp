/*
 * Steps two input axes, turns them into a point on an orbit around the follow target and moves the
 * transform there. The position is set before the camera turns, because the facing direction is
 * measured from it.
 */
#include "engine/cameras/FreeLookRig.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

void AxisState::Step(float deltaTime) {
    value += inputAxisValue * maxSpeed * deltaTime;
    const float range = maxValue - minValue;
    if (wrap && range > 0.0f) {
        // With a range of -180..180, 200 becomes -180 + fmod(380, 360) = -160. fmod keeps the sign
        // of its first argument, so -190 stays -190 and needs one range added, giving 170.
        value = minValue + std::fmod(value - minValue, range);
        if (value < minValue)
            value += range;
    } else {
        value = std::clamp(value, minValue, maxValue);
    }
}

FreeLookRig::Orbit FreeLookRig::OrbitAt(float y) const {
    y = std::clamp(y, 0.0f, 1.0f);
    // 0..0.5 runs from the bottom orbit to the middle one, 0.5..1 from the middle to the top.
    const bool upper = y >= 0.5f;
    const Orbit& low = orbits[upper ? kMiddle : kBottom];
    const Orbit& high = orbits[upper ? kTop : kMiddle];
    // With the default orbits, y = 0.75 gives t = 0.5 between middle and top: height 3, radius 3.
    const float t = upper ? (y - 0.5f) * 2.0f : y * 2.0f;
    return {Lerp(low.height, high.height, t), Lerp(low.radius, high.radius, t)};
}

Vector3 FreeLookRig::OffsetFromTarget() const {
    const Orbit orbit = OrbitAt(yAxis.value);
    return AngleAxis(xAxis.value, kUp) * Vector3(0.0f, orbit.height, -orbit.radius);
}

CameraPose FreeLookRig::UpdatePose(float deltaTime) {
    xAxis.Step(deltaTime);
    yAxis.Step(deltaTime);
    const SceneObject* target = follow.Get();
    if (target) {
        transform().SetPosition(target->transform().position() + OffsetFromTarget());
        if (!lookAt) {
            const Vector3 direction = target->transform().position() - transform().position();
            if (glm::dot(direction, direction) > 0.0f)
                transform().SetRotation(LookRotation(direction, kUp));
        }
    }
    AimAtLookAt();
    return CurrentPose();
}

}  // namespace engine
