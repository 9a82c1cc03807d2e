#pragma once

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

// Pose of a scene object relative to its parent. World values are derived through the parent
// chain on every read, so they are always current.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& gameObject() const { return owner_; }
    Transform* parent() const;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& value) { localPosition_ = value; }
    void SetLocalRotation(const Quaternion& value) { localRotation_ = glm::normalize(value); }
    void SetLocalScale(const Vector3& value) { localScale_ = value; }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 right() const { return rotation() * kRight; }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    // A world direction in this object's space, rotation only.
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
    // A local vector (rotated and scaled, not moved) in world space, and back.
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    // Euler angles in degrees, each read back in [0, 360).
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

    // Moves the object by a translation given in its own axes (rotated, not scaled).
    void Translate(const Vector3& ownTranslation) { SetPosition(position() + rotation() * ownTranslation); }
    // Turns the object about a world axis through a world point, moving and rotating it.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = kUp);

private:
    Matrix4 LocalMatrix() const;

    SceneObject& owner_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = IdentityRotation();
    Vector3 localScale_{1.0f};
};

}  // namespace engine
