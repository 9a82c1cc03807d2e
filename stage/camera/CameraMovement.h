#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CameraManager;
struct Project;
struct SpaceAssetData;

// Turns touches into camera motion outside AR and carries out the rig's fly-to flights. In orbit
// one finger orbits the orbit camera round the dollhouse and two fingers zoom (the orbit lens) or
// pan; in free look one finger looks, two fingers walk or pan, and a double tap on the floor walks
// the viewer there at `freeLookLerpSpeed`. Which input is live follows the hub's mode events.
//
// A scene component; the scene owns it and its references. The rig (VelmoraManager::cameraManager)
// is taken when it starts. Finger input is ignored while a finger that went down over the 2D UI
// is held, and while the pointer is over the UI. Nothing fails: moves without floor under them
// are dropped.
class CameraMovement : public engine::Component {
public:
    // Scene references.
    engine::Ref<engine::VirtualCamera> OrbitVirtualCamera;  // its lens is the orbit zoom
    engine::Ref<engine::SceneObject> OrbitCameraTransform;
    engine::Ref<engine::SceneObject> FreeLookCameraTransform;
    int floorLayer = 0;  // layer mask of walkable floors

    // Settings.
    float xSpeed = 10.0f;
    float ySpeed = 10.0f;
    float yMinLimitFreeLook = -90.0f;
    float yMaxLimitFreeLook = 90.0f;
    float yMinLimitOrbit = 0.0f;
    float yMaxLimitOrbit = 90.0f;
    float distanceMin = 2.0f;
    float distanceMax = 2.0f;
    float distance = 2.0f;
    float smoothTime = 6.0f;
    float zoomSpeed = 0.1f;
    float fovMin = 30.0f;
    float fovMax = 90.0f;
    float panSpeed = 0.0f;
    float panMin = -5.0f;
    float panMax = 5.0f;
    float freeLookLerpSpeed = 3.0f;  // metres per second
    bool adjustCameraHeight = false;

    // Spread changes above this many pixels zoom; smaller ones pan.
    static constexpr float kZoomThreshold = 5.0f;
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kFloorRayLength = 500.0f;
    static constexpr float kWalkArrivalDistance = 0.5f;

    // State.
    float rotationXAxis = 0.0f;
    float rotationYAxis = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    engine::Quaternion rotation = engine::IdentityRotation();
    engine::Vector3 position{0.0f};
    float yMin = 0.0f;
    float yMax = 0.0f;
    bool isOrbitMode = false;
    bool isTouchEnabled = false;
    bool isProjectLoaded = false;
    engine::Ref<engine::SceneObject> rotationTarget;  // the dollhouse root: the orbit centre
    engine::Ref<engine::SceneObject> panCameraTransform;
    engine::Vector3 hitpoint{0.0f};  // fly-to target, written by the rig
    float speed = 0.0f;
    float CameraDistance = 0.0f;
    engine::Vector3 freeLookHitPoint{0.0f};
    bool isFreeLookCameraMoving = false;
    engine::Ref<CameraManager> cameraManager;

    float OrbitCameraSpeed() const { return speed; }
    void SetOrbitCameraSpeed(float value) { speed = value; }
    float FreeLookCameraSpeed() const { return speed; }
    void SetFreeLookCameraSpeed(float value) { speed = value; }
    float OrbitCameraDistance() const { return CameraDistance; }
    void SetOrbitCameraDistance(float value) { CameraDistance = value; }
    float FreeLookCameraDistance() const { return CameraDistance; }
    void SetFreeLookCameraDistance(float value) { CameraDistance = value; }
    bool OnHamburgerMenu() const { return isOrbitMode; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Rig operations.
    void SetOrbitRotation();
    void SetFreeLookRotation(float height);
    // Moves the free-look camera to the point when floor lies below it; the speed is not used.
    void MoveFreeLookCamera(const engine::Vector3& point);
    void MoveFreeLookCamera(float x, float y, float z, float speed);

    // Steps of the frame, public for the rig and tests.
    void Rotate(float dx, float dy);
    void UpdateTwoTouch();
    void ZoomObject(float change);
    void PanCamera();
    void OrbitCameraTransition();
    void TouchDoubleTap();
    void SetFloorHitPoint();
    void FreeLookCameraTransition();
    void Reset();

private:
    void Listen(bool on);
    void HandleProjectLoadComplete(const Project& project);
    void HandleSpaceLoadComplete(const SpaceAssetData& space);
    void HandleFreeLookMode();
    void HandleOrbitMode();
    void HandleARMode();
    void HandleJoyStickMode() { isTouchEnabled = false; }
    void HandleTouchMode();
    void DisableTouch() { isTouchEnabled = false; }
    bool FingerInputAllowed() const;
    void ProcessFingers();
    CameraManager* Rig() const;

    float storedHeight_ = 0.0f;  // the height the free-look reset passes; not used further
};

}  // namespace velmora
