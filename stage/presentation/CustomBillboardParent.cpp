/*
 * Works from the camera position levelled to the object's height, which leaves the look direction
 * without a vertical part.
 */
#include "stage/presentation/CustomBillboardParent.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void CustomBillboardParent::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Vector3 own = transform().position();
    engine::Vector3 eye = camera->transform().position();
    eye.y = own.y;
    const engine::Vector3 towards = own - eye;
    // With the camera straight above or below, the two points coincide and normalising would
    // divide by zero.
    if (glm::dot(towards, towards) == 0.0f)
        return;
    transform().LookAt(eye + glm::normalize(towards) * kLookDistance, engine::kUp);
}

}  // namespace velmora
