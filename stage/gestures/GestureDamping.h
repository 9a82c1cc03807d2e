#pragma once

#include <cmath>

#include "engine/math/Math.h"

namespace velmora::gestures_detail {

// The share of the remaining offset released this frame: all of it for a negative dampening,
// none for 0, else 1 - e^(-dampening * dt).
inline float DampingFactor(float dampening, float deltaTime) {
    return dampening < 0.0f ? 1.0f : 1.0f - std::exp(-dampening * deltaTime);
}

// Damped application of a gesture's change: the change made since `before` joins `remaining`,
// of which only the released share is kept. Returns the value to set; `remaining` keeps the rest.
inline engine::Vector3 Damp(const engine::Vector3& before, const engine::Vector3& after,
                            engine::Vector3& remaining, float dampening, float deltaTime) {
    remaining += after - before;
    const engine::Vector3 next =
        engine::Lerp(remaining, engine::Vector3(0.0f), DampingFactor(dampening, deltaTime));
    const engine::Vector3 value = before + remaining - next;
    remaining = next;
    return value;
}

}  // namespace velmora::gestures_detail
