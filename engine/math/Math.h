#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

// The engine's conventions: left-handed, Y up, +Z forward, Euler angles in degrees applied
// Z first, then X, then Y.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};

inline Quaternion IdentityRotation() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

inline Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// The rotation whose +Z axis points along `forward` and whose +Y axis leans toward `up`. A zero
// forward gives the identity; an up parallel to forward is replaced by another axis.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

// The shortest rotation that turns the direction `from` into `to`; the identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// The Euler angles (degrees, each in [0, 360)) that Euler() turns back into the rotation.
Vector3 EulerAngles(const Quaternion& rotation);

// An angle in degrees, wrapped to (-360, 360) and then clamped to [min, max].
float ClampAngle(float angle, float min, float max);

// A value that goes from 0 up to `length` and back down as t grows; 0 for a length of 0.
float PingPong(float t, float length);

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime`
// seconds to arrive, never overshooting it. `velocity` is the spring's speed, kept by the caller
// between calls. A frame time that is not positive changes nothing; a smooth time that is not
// positive arrives at once (velocity 0).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistance;
}

// Axis-aligned box by centre and extents.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
};

}  // namespace engine
