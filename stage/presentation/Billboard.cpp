/*
 * Turns the object each frame so that its forward axis points away from the target, after the
 * pivot axis has cut parts of the direction and chosen the up vector.
 */
#include "stage/presentation/Billboard.h"

#include "engine/math/Math.h"

namespace velmora {
namespace {

// Closer than this (squared) the object has no direction to the target.
constexpr float kMinSquaredDistance = 0.001f;

}  // namespace

void Billboard::Update() {
    engine::SceneObject* target = targetTransform.Get();
    if (!target)
        return;
    engine::Vector3 d = target->transform().position() - transform().position();
    // Z, XZ, YZ and Free keep this, so the object tilts with its target.
    engine::Vector3 up = target->transform().up();
    switch (pivotAxis) {
        case PivotAxis::XY:
            up = engine::kUp;
            break;
        case PivotAxis::Y:
            d.y = 0.0f;
            up = engine::kUp;
            break;
        case PivotAxis::X:
            d.x = 0.0f;
            up = engine::kUp;
            break;
        case PivotAxis::Z:
            d.x = 0.0f;
            d.y = 0.0f;
            break;
        case PivotAxis::XZ:
            d.x = 0.0f;
            break;
        case PivotAxis::YZ:
            d.y = 0.0f;
            break;
        case PivotAxis::Free:
            break;
    }
    // Tested after the cuts: with Y, a target straight overhead leaves no direction, and the old
    // rotation stays.
    if (glm::dot(d, d) < kMinSquaredDistance)
        return;
    transform().SetRotation(engine::LookRotation(-d, up));
}

}  // namespace velmora
