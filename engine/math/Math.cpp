#include "engine/math/Math.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

// Degrees wrapped into [0, 360); a value that rounds to 360 becomes 0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    return wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped;
}

}  // namespace

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < kTiny)
        return IdentityRotation();
    const Vector3 direction = glm::normalize(forward);
    Vector3 lean = glm::length(up) < kTiny ? kUp : glm::normalize(up);
    if (std::fabs(glm::dot(direction, lean)) > 1.0f - kTiny)
        lean = std::fabs(direction.y) < 0.9f ? kUp : kForward;
    // quatLookAtLH builds the rotation whose +Z axis points along the direction.
    return glm::normalize(glm::quatLookAtLH(direction, lean));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    if (glm::length(from) < kTiny || glm::length(to) < kTiny)
        return IdentityRotation();
    const Vector3 a = glm::normalize(from);
    const Vector3 b = glm::normalize(to);
    if (glm::dot(a, b) < -1.0f + kTiny) {
        // Opposite directions: half a turn about any axis square to them.
        Vector3 axis = glm::cross(kRight, a);
        if (glm::length(axis) < kTiny)
            axis = glm::cross(kUp, a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    return glm::normalize(glm::rotation(a, b));
}

// Euler() composes Y * X * Z; its matrix's row 1 is (cos x sin z, cos x cos z, -sin x) and its
// column 2 is (sin y cos x, -sin x, cos y cos x).
Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));  // m[column][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 1.0f - 1e-5f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return std::clamp(angle, min, max);
}

float PingPong(float t, float length) {
    if (length <= 0.0f)
        return 0.0f;
    const float cycle = std::fmod(std::fabs(t), length * 2.0f);
    return length - std::fabs(cycle - length);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (!(deltaTime > 0.0f))
        return current;
    if (!(smoothTime > 0.0f)) {
        velocity = 0.0f;
        return target;
    }
    // The spring's exact decay exp(-omega * t), approximated by a polynomial that stays stable
    // for long frames.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - target;
    const float pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    float result = target + (offset + pull) * decay;
    // Past the target means the spring overshot: stop on it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace engine
