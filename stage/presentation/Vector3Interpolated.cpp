#include "stage/presentation/Vector3Interpolated.h"

#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr float kEqualSquaredDistance = 1e-10f;

float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

bool Vector3Interpolated::HasUpdate() const {
    return SquaredDistance(Value, TargetValue) >= kEqualSquaredDistance;
}

const engine::Vector3& Vector3Interpolated::GetUpdate(float deltaTime) {
    if (SquaredDistance(Value, TargetValue) < std::numeric_limits<float>::denorm_min()) {
        Value = TargetValue;
        return Value;
    }
    const engine::Vector3 next = HalfLife > 0.0f
                                     ? TargetValue + (Value - TargetValue) * std::exp2(-deltaTime / HalfLife)
                                     : TargetValue;
    // Close to the target a step can round back onto the same value: then it arrives.
    Value = next == Value ? TargetValue : next;
    return Value;
}

}  // namespace velmora
