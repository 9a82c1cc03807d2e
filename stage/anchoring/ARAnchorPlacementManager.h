#pragma once

#include <vector>

#include "core/records/Project.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARPointCloudManager.h"
#include "engine/ar/ARRaycastManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARSessionOrigin.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// Owner of the AR session and of the two-tap anchoring of the shared collection: while a
// placement runs it aims a ray from the screen centre at the detected planes, previews the anchor
// markers there and takes one tap for the model's origin and one for the direction it faces; then
// it moves the shared collection to that pose and keeps the pose for later returns to AR mode.
// It sits on the AR session origin's object, next to the raycast, plane and point-cloud
// components it takes at start. A tap over the UI, a tap where no plane is hit and a second tap
// within kMinAnchorSeparation of the first are ignored; the placement keeps waiting.
class ARAnchorPlacementManager : public engine::Singleton<ARAnchorPlacementManager> {
public:
    // Closer than this the two taps give no direction to face.
    static constexpr float kMinAnchorSeparation = 0.01f;  // metres

    bool firstAnchorDone = true;
    bool secondAnchorDone = true;
    engine::Ref<engine::SceneObject> FirstAnchor;
    engine::Ref<engine::SceneObject> SecondAnchor;
    engine::Ref<engine::Camera> ArCamera;
    // Set: the shared collection stands at the midpoint of the two anchors, else at the first.
    bool MidpointMode = false;
    bool isPlaneDetected = false;
    int uiLayer = 5;  // the layer "UI", read at start
    engine::Vector3 sharedCollPos{0.0f};
    engine::Quaternion sharedCollRot = engine::IdentityRotation();
    bool isAnchorindDone = false;
    Project CurrentProject;
    bool isARSupported = false;
    engine::Vector3 arCameraPos{0.0f};  // never set
    engine::Quaternion arCameraRot = engine::IdentityRotation();

    // Result list of the screen-centre raycast, shared by all instances.
    static std::vector<engine::ARRaycastHit>& hits();

    bool IsARSupported() const { return isARSupported; }
    bool IsAnchoringDone() const { return isAnchorindDone; }
    const engine::Vector3& GetSharedCollPos() const { return sharedCollPos; }
    const engine::Quaternion& GetSharedCollRot() const { return sharedCollRot; }
    const engine::Vector3& ARCameraPOS() const { return arCameraPos; }
    const engine::Quaternion& ARCameraRot() const { return arCameraRot; }
    const Project& GetCurrentProject() const { return CurrentProject; }
    engine::ARPointCloudManager* PointCloudManager() const { return pointCloudManager_.Get(); }
    engine::ARPlaneManager* PlaneManager() const { return planeManager_.Get(); }
    engine::ARSession* Session() const { return session_.Get(); }
    engine::ARSessionOrigin* SessionOrigin() const { return sessionOrigin_.Get(); }
    // The placement is waiting for a tap (not both taps done).
    bool IsPlacing() const { return !(firstAnchorDone && secondAnchorDone); }

    // Starts a placement: session on and reset, detection on, every trackable shown.
    void ResetARSession();
    void CleanUpArObjects();
    void SetAllPlanesActive(bool active);
    void AnchorPlaced();
    void AnchoringDone();
    void OnStopAnchorPlacement();
    void OnARMode();
    // Whether a UI element lies under the screen point (UI layer, through the event system).
    bool IsPointOverUIObject(const engine::Vector2& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Listen(bool on);
    void OnProjectParseComplete(const Project& project);
    engine::Task CheckSupport();
    void SetPointCloudsActive(bool active);
    void SetMarkersActive(bool active);
    void TakeTap(const engine::Vector3& position, const engine::Quaternion& rotation);
    void DisableTrackableRenderers();

    engine::Ref<engine::ARSession> session_;
    engine::Ref<engine::ARSessionOrigin> sessionOrigin_;
    engine::Ref<engine::ARRaycastManager> raycastManager_;
    engine::Ref<engine::ARPlaneManager> planeManager_;
    engine::Ref<engine::ARPointCloudManager> pointCloudManager_;
    engine::Ref<engine::SceneObject> objectToPlace_;  // the playspace's shared collection
};

}  // namespace velmora
