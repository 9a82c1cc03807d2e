#pragma once

#include "engine/math/Math.h"

namespace velmora {

// A vector that follows its target smoothly: each GetUpdate halves the remaining distance every
// HalfLife seconds and snaps onto the target once the two are (almost) equal or a step no longer
// moves it. A plain value; nothing of the scene is involved.
class Vector3Interpolated {
public:
    float HalfLife = 0.08f;
    engine::Vector3 Value{0.0f};
    engine::Vector3 TargetValue{0.0f};

    Vector3Interpolated() = default;
    explicit Vector3Interpolated(const engine::Vector3& initial) : Value(initial), TargetValue(initial) {}

    void Reset(const engine::Vector3& value) { Value = TargetValue = value; }
    void SetTarget(const engine::Vector3& target) { TargetValue = target; }
    // True while Value and TargetValue differ by more than the vector-equality tolerance.
    bool HasUpdate() const;
    const engine::Vector3& GetUpdate(float deltaTime);
};

}  // namespace velmora
