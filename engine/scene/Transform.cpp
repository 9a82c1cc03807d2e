/*
 * Converts an object's pose between its parent's space and world space. Only the local values are
 * stored; world reads climb the chain of parents recursively with no cache, so their cost grows
 * with depth. World setters turn the given value into the parent's space before storing it.
 * Inverse conversions invert the full matrix, so they need a chain without a zero scale.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* parentObject = owner_.parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

// Translation times rotation times scale, so a point is scaled first, then turned, then moved:
// with no turn, scale 2 and position (1,0,0) take the point (3,0,0) to (7,0,0).
Matrix4 Transform::LocalMatrix() const {
    Matrix4 m = glm::translate(Matrix4(1.0f), localPosition_);
    m *= glm::toMat4(localRotation_);
    return glm::scale(m, localScale_);
}

Matrix4 Transform::localToWorldMatrix() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* p = parent();
    // Under a parent turned 90 degrees about Y, a world turn of 120 about Y is stored as 30.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // With w = 1 the matrix's translation applies; the vector versions pass 0 to leave it out.
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 0.0f));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    if (glm::length(axis) < 1e-6f)
        return;
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both arguments are computed from the old pose before the call stores anything.
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - position();
    if (glm::length(direction) < 1e-6f)
        return;
    // quatLookAtLH builds the rotation whose +Z axis points along the direction.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

}  // namespace engine
