/*
 * Turns the object toward the active camera each frame, then discards that rotation except for its
 * roll, which is applied with the opposite sign.
 */
#include "stage/presentation/BillBoardLockY.h"

#include "core/state/VelmoraManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "stage/camera/CameraManager.h"

namespace velmora {

void BillBoardLockY::Update() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* rig = state ? state->cameraManager.Get() : nullptr;
    const engine::Camera* camera = rig ? rig->currentActiveCamera.Get() : nullptr;
    if (!camera)
        return;
    transform().LookAt(camera->transform().position(), -engine::kUp);
    const float roll = transform().localEulerAngles().z;
    // A roll of 30 degrees after LookAt ends as -30.
    transform().SetLocalEulerAngles({0.0f, 0.0f, -roll});
}

}  // namespace velmora
