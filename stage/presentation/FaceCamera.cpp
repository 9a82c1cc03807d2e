/*
 * Builds the rotation from the camera-to-object direction and multiplies the offset on the right,
 * so the offset turns about the object's already turned axes.
 */
#include "stage/presentation/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void FaceCamera::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Vector3 d = transform().position() - camera->transform().position();
    const engine::Quaternion offset = engine::Euler(rotationOffset);
    // Tested first, so with both flags set forceToWorldUp has no effect.
    if (forceCameraUp) {
        transform().SetRotation(engine::LookRotation(d, camera->transform().up()) * offset);
        return;
    }
    const engine::Quaternion rotation = engine::LookRotation(d, engine::kUp) * offset;
    // The yaw is read after the offset is applied, so a yaw offset still counts.
    if (forceToWorldUp)
        transform().SetRotation(engine::Euler({0.0f, engine::EulerAngles(rotation).y, 0.0f}));
    else
        transform().SetRotation(rotation);
}

}  // namespace velmora
