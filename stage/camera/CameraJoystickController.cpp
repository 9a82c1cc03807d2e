/*
 * Turns the deflection of two on-screen sticks into camera motion, scaled by frame time so that
 * speed does not depend on frame rate. Awake fetches the camera manager, Start the free-look
 * camera and its angles, and Update then gates both sticks by mode and dead zone. A walk step goes
 * to CameraMovement, which may refuse it, while a look step is written straight to the camera.
 */
#include "stage/camera/CameraJoystickController.h"

#include <algorithm>

#include "core/state/VelmoraManager.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "stage/camera/CameraManager.h"
#include "stage/camera/CameraMovement.h"

namespace velmora {

void CameraJoystickController::Awake() {
    if (const VelmoraManager* state = VelmoraManager::Instance())
        cameraManager = state->cameraManager;
}

void CameraJoystickController::Start() {
    if (!cameraManager || !cameraManager->virtualCameraFreeLook)
        return;
    cameraT = &cameraManager->virtualCameraFreeLook->gameObject();
    const engine::Vector3 angles = cameraT->transform().localEulerAngles();
    camRot_X = angles.x;
    camRot_Y = angles.y;
}

void CameraJoystickController::Update() {
    if (!cameraManager || cameraManager->cameraMode != CameraMode::FreeLookMode || !cameraT)
        return;
    processLeftJoystick = Deflected(LeftJoyStick.Get());
    processRightJoystick = Deflected(RightJoystic.Get());
    if (processLeftJoystick)
        Walk();
    if (processRightJoystick)
        Look();
}

// Each axis is tested on its own and the edge counts: with a dead zone of 0.2, (0.2, 0) passes and
// (0.19, 0.19) does not.
bool CameraJoystickController::Deflected(const MobileInputController* joystick) const {
    if (!joystick)
        return false;
    const float dz = Joystick_DeadZone;
    return joystick->Horizontal >= dz || joystick->Vertical >= dz || joystick->Horizontal <= -dz ||
           joystick->Vertical <= -dz;
}

void CameraJoystickController::Walk() {
    const engine::Transform& camera = cameraT->transform();
    const float step = engine::Time::deltaTime() * MovementSpeed_OnScreen;
    const engine::Vector3 target = camera.position() + camera.forward() * LeftJoyStick->Vertical * step +
                                   camera.right() * LeftJoyStick->Horizontal * step;
    if (CameraMovement* movement = cameraManager->cameraMovement.Get())
        movement->MoveFreeLookCamera(target);
}

void CameraJoystickController::Look() {
    engine::Transform& camera = cameraT->transform();
    const engine::Vector3 kept = camera.position();
    // At the default 70 a full push turns 35 degrees per second, so 0.7 degrees in a 0.02 s frame.
    // Pitch is clamped, while yaw adds up freely.
    const float rate = RotationSpeed_OnScreen / 2.0f * engine::Time::deltaTime();
    camRot_X = std::clamp(camRot_X + RightJoystic->Vertical * static_cast<float>(invertLook) * rate,
                          camMinClamp, camMaxClamp);
    camRot_Y += RightJoystic->Horizontal * rate;
    camera.SetLocalEulerAngles({camRot_X, camRot_Y, 0.0f});
    camera.SetPosition(kept);
}

}  // namespace velmora
