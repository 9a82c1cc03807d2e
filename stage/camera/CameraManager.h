#pragma once

#include <optional>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "engine/animation/StateMachine.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "stage/camera/CameraMode.h"

namespace engine {
class Transform;
}

namespace velmora {

class Billboard;
class CameraMovement;

// The camera rig of a loaded space and its viewing mode. Outside AR one brain
// (`cameraBrainOrbitMode`) shows the live virtual camera, the orbit camera around the dollhouse
// or the free-look camera at eye height; in AR the anchoring manager's AR camera renders and the
// brain is off. The mode events of the hub switch the rig, reset its pose, point the listed
// billboards at the new camera and raise OnCameraChanged once per switch. The fly-to flights are
// only started here; CameraMovement carries them out and raises the arrival's mode event.
//
// A scene component reached as VelmoraManager::cameraManager; the scene owns it and everything
// it references. The references are wired before its object is activated: the initial poses are
// taken when it wakes. No operation fails; a missing reference skips the steps that need it.
// It subscribes when enabled, so CameraMovement must be enabled first (see BuildCameraRig): the
// orbit reset inside the OnOrbitMode dispatch needs CameraMovement already in orbit input.
class CameraManager : public engine::Component {
public:
    // The live virtual camera as the rig records it; the rig stores only None, Orbit and FreeLook.
    enum class VirtualCamera {
        None = 0,
        Orbit = 1,
        FreeLook = 2,
        NetworkUserFollowCamera = 3,
        AnnotationFreeLookCamera = 4,
        NonARVirtualCamera = 5,
        ARmode_JoyStickCamera = 6,
    };

    // Fly-to settings: into the dollhouse from orbit, and back out to orbit from free look.
    static constexpr float kFlightSpeed = 4.0f;
    static constexpr float kFreeLookArrivalDistance = 0.7f;
    static constexpr float kOrbitArrivalDistance = 9.0f;
    static constexpr engine::Vector3 kOrbitFlightTarget{0.0f, 10.0f, -25.0f};

    // Scene references.
    engine::Ref<CameraMovement> cameraMovement;
    engine::Ref<engine::StateMachine> virtualCameraSM;  // states: the virtual cameras' objects
    engine::Ref<engine::VirtualCamera> virtualCameraOrbitMode;
    engine::Ref<engine::VirtualCamera> virtualCameraFreeLook;
    engine::Ref<engine::StateMachine> cameraBrainsSM;  // states: the brains' objects
    engine::Ref<engine::CameraBrain> cameraBrainOrbitMode;
    engine::Ref<engine::CameraBrain> cameraBrainFreeLook;  // a brain state nothing selects
    engine::Ref<engine::Camera> uiRaycastCamera;

    // Settings.
    engine::Vector3 defultVirtualCamRotation{25.0f, 0.0f, 0.0f};
    engine::Vector3 defaultNonARCamOffset{0.0f, 1.1f, -1.8f};

    // State.
    CameraMode cameraMode = CameraMode::OrbitMode;
    VirtualCamera CurrentVirtualCamera = VirtualCamera::None;
    engine::Ref<engine::Camera> currentActiveCamera;
    std::optional<SpaceAssetData> currentSpaceData;
    std::vector<engine::Ref<Billboard>> billboardList;
    engine::Vector3 initialCameraOrbitPosition{0.0f};
    engine::Quaternion initialCameraOrbitRotation = engine::IdentityRotation();
    float initialCameraOrbitFOV = 60.0f;
    engine::Vector3 initialCameraFreeLookPosition{0.0f};
    engine::Quaternion initialCameraFreeLookRotation = engine::IdentityRotation();
    bool isMoving = false;            // a fly-to flight is under way
    bool isDoubleTapEnabled = false;  // free look came by the flight from orbit: orbit flies back

    // The AR camera of the anchoring manager, null when there is none.
    engine::Camera* arCamera() const;
    engine::Camera* UIRaycastCamera() const { return uiRaycastCamera.Get(); }
    // The fly-to target, held by CameraMovement.
    engine::Vector3 hitpoint() const;
    void SetHitpoint(const engine::Vector3& point);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hub handlers.
    void OnSpaceLoadComplete(const SpaceAssetData& space);
    void ActivateOrbitModeCamera();
    void ActivateFreeLookCamera();
    void OnARMode();
    void Reset();

    // Operations of other components.
    void ActivateOrbitModeTransition();
    void ActivateFreeLookModeTransition();
    void ActivateARCamera();
    void ResetFreeLookCameraPosition();
    void ResetOrbitModeCameraPosition();
    void OnResetModel();
    void StopNetworkUserFollowCamera();
    void ResetARMode() { ActivateOrbitModeCamera(); }
    // The speed is not used.
    void MoveFreeLookCamera(const engine::Vector3& position, float speed);
    void SetBillBoardTarget(engine::Transform& target);

private:
    void Listen(bool on);
    void ActivateCameraBrain(engine::CameraBrain& brain);
    void ActivateVirtualCamera(engine::VirtualCameraBase& camera, VirtualCamera kind);
    void DeactivateAllVirtualCameras();
    void DeactivateAllCameraBrains();
    void ShowLiveCamera();
    engine::Camera* BrainCamera() const;
};

}  // namespace velmora
