#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "stage/camera/MobileInputController.h"

namespace velmora {

class CameraManager;

// Drives the free-look camera from the two on-screen joysticks: the left one walks (through
// CameraMovement::MoveFreeLookCamera, so only over floor), the right one looks. It keeps its own
// pitch and yaw: turns made by touch or a reset are not read back, so the next look input
// continues from the joystick's angles. Acts only while the rig is in free look, whatever the
// joystick toggle says (hidden joysticks read 0). A scene component; the scene owns it.
class CameraJoystickController : public engine::Component {
public:
    engine::Ref<MobileInputController> LeftJoyStick;
    engine::Ref<MobileInputController> RightJoystic;
    float Joystick_DeadZone = 0.2f;
    float MovementSpeed_OnScreen = 1.0f;   // metres per second at full deflection
    float RotationSpeed_OnScreen = 70.0f;  // half of it in degrees per second at full deflection
    std::int32_t invertLook = -1;          // -1: pushing up looks up
    float camRot_X = 0.0f;
    float camRot_Y = 0.0f;
    float camMinClamp = -85.0f;
    float camMaxClamp = 85.0f;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<engine::SceneObject> cameraT;  // the free-look virtual camera's object
    bool processLeftJoystick = false;
    bool processRightJoystick = false;

    void InvertLook() { invertLook = -invertLook; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Deflected(const MobileInputController* joystick) const;
    void Walk();
    void Look();
};

}  // namespace velmora
