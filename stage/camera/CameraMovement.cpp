/*
 * Turns fingers into camera motion and carries out the flights and walks that move a camera over
 * several frames. Hub events choose the pitch limits, whether a drag orbits or looks around, and
 * whether touch counts; Update then handles the fingers, advances a flight armed by CameraManager
 * and, in free look, the double-tap walk. Pitch and yaw are held here and written to the camera,
 * so a pose set from outside must be handed over through SetOrbitRotation or SetFreeLookRotation.
 * The orbit handler has to run before CameraManager's, whose reset relies on the input mode set
 * here.
 */
#include "stage/camera/CameraMovement.h"

#include <algorithm>
#include <cmath>

#include "content_loading/records/SpaceAssetData.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "stage/camera/CameraManager.h"
#include "ui/UIManager.h"

namespace velmora {
namespace {

// Rotation gains per pixel of (quartered) finger movement.
constexpr float kPixelScale = 0.25f;
constexpr float kRotationGain = 0.01f;

engine::Vector2 PointerPosition() {
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                           : engine::Input::mousePosition();
}

bool PointerOverUI() {
    const engine::EventSystem* events = engine::EventSystem::Instance();
    return events && events->IsPointerOverUI(PointerPosition());
}

// A finger that went down on the HUD keeps its drag there for as long as it is held.
bool AnyFingerBeganOverUI() {
    const std::vector<engine::Finger>& fingers = engine::Fingers::All();
    return std::any_of(fingers.begin(), fingers.end(),
                       [](const engine::Finger& f) { return f.startedOverUI; });
}

void Raise(void (EventManager::*invoke)() const) {
    if (const EventManager* hub = EventManager::Instance())
        (hub->*invoke)();
}

}  // namespace

CameraManager* CameraMovement::Rig() const {
    return cameraManager.Get();
}

void CameraMovement::OnEnable() {
    Listen(true);
}

void CameraMovement::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void CameraMovement::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnProjectLoadComplete.Subscribe({this, &CameraMovement::HandleProjectLoadComplete}, on);
    hub->OnSpaceLoadComplete.Subscribe({this, &CameraMovement::HandleSpaceLoadComplete}, on);
    hub->OnFreeLookMode.Subscribe({this, &CameraMovement::HandleFreeLookMode}, on);
    hub->OnOrbitMode.Subscribe({this, &CameraMovement::HandleOrbitMode}, on);
    hub->OnARMode.Subscribe({this, &CameraMovement::HandleARMode}, on);
    hub->OnJoyStickMode.Subscribe({this, &CameraMovement::HandleJoyStickMode}, on);
    hub->OnTouchMode.Subscribe({this, &CameraMovement::HandleTouchMode}, on);
    hub->OnMeepleDrag.Subscribe({this, &CameraMovement::DisableTouch}, on);
    hub->OnPanoLoadComplete.Subscribe({this, &CameraMovement::DisableTouch}, on);
    hub->OnProjectUnloaded.Subscribe({this, &CameraMovement::Reset}, on);
    hub->OnVelmoraHome.Subscribe({this, &CameraMovement::Reset}, on);
    hub->OnStartPrivateSession.Subscribe({this, &CameraMovement::Reset}, on);
    hub->OnEndPrivateSession.Subscribe({this, &CameraMovement::Reset}, on);
}

void CameraMovement::Start() {
    if (const VelmoraManager* state = VelmoraManager::Instance())
        cameraManager = state->cameraManager;
}

// ---- Hub handlers ----

void CameraMovement::HandleProjectLoadComplete(const Project& /*project*/) {
    isProjectLoaded = true;
}

void CameraMovement::HandleSpaceLoadComplete(const SpaceAssetData& space) {
    rotationTarget = space.DollHouseModelGO();
}

void CameraMovement::HandleFreeLookMode() {
    isOrbitMode = false;
    const VelmoraManager* state = VelmoraManager::Instance();
    isTouchEnabled = !(state && state->isJoystickEnabled());
    yMin = yMinLimitFreeLook;
    yMax = yMaxLimitFreeLook;
}

void CameraMovement::HandleOrbitMode() {
    // Limits and mode are both read by the Rotate call that CameraManager's orbit reset triggers,
    // so they have to be in place before it.
    yMin = yMinLimitOrbit;
    yMax = yMaxLimitOrbit;
    isOrbitMode = true;
    isTouchEnabled = true;
}

void CameraMovement::HandleARMode() {
    isOrbitMode = false;
    isTouchEnabled = false;
}

void CameraMovement::HandleTouchMode() {
    const CameraManager* rig = Rig();
    isTouchEnabled = !(rig && rig->cameraMode == CameraMode::ARMode);
}

void CameraMovement::Reset() {
    isOrbitMode = false;
    isTouchEnabled = false;
    isProjectLoaded = false;
}

// ---- The frame ----

void CameraMovement::Update() {
    if (FingerInputAllowed())
        ProcessFingers();
    // Runs before the mode is read below, because an arrival can change the mode.
    OrbitCameraTransition();
    if (const CameraManager* rig = Rig(); rig && rig->cameraMode == CameraMode::FreeLookMode) {
        TouchDoubleTap();
        FreeLookCameraTransition();
    }
}

bool CameraMovement::FingerInputAllowed() const {
    return isTouchEnabled && !AnyFingerBeganOverUI() && !PointerOverUI();
}

void CameraMovement::ProcessFingers() {
    switch (engine::Input::touchCount()) {
        case 0:
            // Lifting the fingers drops the leftover speed, so the next drag starts from rest.
            velocityX = 0.0f;
            velocityY = 0.0f;
            break;
        case 1:
            if (const engine::Touch touch = engine::Input::GetTouch(0);
                touch.phase == engine::TouchPhase::Moved)
                Rotate(touch.deltaPosition.x, touch.deltaPosition.y);
            break;
        case 2:
            UpdateTwoTouch();
            break;
        default:
            break;
    }
}

void CameraMovement::Rotate(float dx, float dy) {
    dx *= kPixelScale;
    dy *= kPixelScale;
    // Movement adds to a speed that carries over between calls. A drag of 40 pixels scales to 10
    // and adds 0.1 times xSpeed times distance, so the same drag turns faster from further away;
    // the vertical part does not depend on distance.
    velocityX += dx * xSpeed * distance * kRotationGain;
    velocityY += dy * ySpeed * kRotationGain;
    rotationXAxis = engine::ClampAngle(rotationXAxis - velocityY, yMin, yMax);
    rotationYAxis = engine::ClampAngle(rotationYAxis + velocityX, -360.0f, 360.0f);
    rotation = engine::Euler({rotationXAxis, rotationYAxis, 0.0f});
    if (isOrbitMode) {
        distance = std::clamp(distance, distanceMin, distanceMax);
        const engine::Vector3 centre =
            rotationTarget ? rotationTarget->transform().position() : engine::Vector3(0.0f);
        // Steps back from the centre along the view direction: unrotated, with distance 5 and
        // centre (0, 1, 0), the camera stands at (0, 1, -5).
        position = rotation * engine::Vector3(0.0f, 0.0f, -distance) + centre;
        if (OrbitCameraTransform)
            OrbitCameraTransform->transform().SetPositionAndRotation(position, rotation);
    } else if (FreeLookCameraTransform) {
        FreeLookCameraTransform->transform().SetRotation(rotation);
    }
    // The share of speed lost per call: a product of 0.2 leaves 80 percent for the next one.
    const float damping = engine::Time::deltaTime() * smoothTime;
    velocityX = engine::Lerp(velocityX, 0.0f, damping);
    velocityY = engine::Lerp(velocityY, 0.0f, damping);
}

void CameraMovement::UpdateTwoTouch() {
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    // Subtracting each finger's movement gives the gap one frame earlier. Fingers going from 100
    // and 200 to 90 and 220 widen it from 100 to 130, a change of 30; a shrinking gap gives a
    // negative change.
    const float previous =
        glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float current = glm::distance(first.position, second.position);
    const float change = current - previous;
    if (change == 0.0f)
        return;
    if (std::fabs(change) > kZoomThreshold) {
        ZoomObject(change);
    } else {
        PanCamera();
    }
}

void CameraMovement::ZoomObject(float change) {
    const float k = engine::Time::deltaTime() * change * zoomSpeed;
    if (isOrbitMode) {
        if (engine::VirtualCamera* orbit = OrbitVirtualCamera.Get()) {
            const float fov = orbit->lens.fieldOfView;
            // The step is a share of the current angle: k of 0.1 takes 60 to 54, so spreading the
            // fingers zooms in.
            orbit->lens.fieldOfView = std::clamp(fov - k * fov, fovMin, fovMax);
        }
        return;
    }
    if (!FreeLookCameraTransform)
        return;
    const engine::Transform& camera = FreeLookCameraTransform->transform();
    engine::Vector3 target = camera.position() + camera.forward() * k;
    // Keeping the height turns the zoom into a walk over the floor; looking 60 degrees down halves
    // the step, since only the level part of the direction is left.
    target.y = camera.position().y;
    MoveFreeLookCamera(target);
}

void CameraMovement::PanCamera() {
    panCameraTransform = isOrbitMode ? OrbitCameraTransform : FreeLookCameraTransform;
    engine::SceneObject* panned = panCameraTransform.Get();
    if (!panned || engine::Input::touchCount() == 0)
        return;
    engine::Transform& transform = panned->transform();
    // Negated so that the view follows the finger: dragging right moves the camera left.
    const engine::Vector2 d = -engine::Input::GetTouch(0).deltaPosition;
    engine::Vector3 axis;
    float amount = 0.0f;
    // Only the larger component pans; equal ones, including no movement, do nothing.
    if (std::fabs(d.y) > std::fabs(d.x)) {
        axis = transform.up();
        amount = d.y;
    } else if (std::fabs(d.y) < std::fabs(d.x)) {
        axis = transform.right();
        amount = d.x;
    } else {
        return;
    }
    // The world axis is applied as a vector in the camera's own axes; for an unpitched camera
    // the two agree, and the pan gain was tuned on this.
    transform.Translate(axis * amount * panSpeed * engine::Time::deltaTime());
    engine::Vector3 clamped = transform.position();
    clamped.y = std::clamp(clamped.y, panMin, panMax);
    transform.SetPosition(clamped);
}

void CameraMovement::MoveFreeLookCamera(const engine::Vector3& point) {
    if (!FreeLookCameraTransform)
        return;
    // A ray straight down must meet the floor layer, otherwise the camera stays put; this keeps
    // joystick walking and free-look zooming from leaving the floor.
    if (!engine::Physics::Raycast(point, -engine::kUp, engine::Physics::kInfinity, floorLayer))
        return;
    engine::Transform& camera = FreeLookCameraTransform->transform();
    // With a camera at height 1.6, the point (2, 0.5, 3) leads to (2, 1.6, 3) when
    // adjustCameraHeight is set and to the point itself when not.
    camera.SetPosition(adjustCameraHeight ? engine::Vector3(point.x, camera.position().y, point.z) : point);
}

void CameraMovement::MoveFreeLookCamera(float x, float y, float z, float /*speed*/) {
    MoveFreeLookCamera({x, y, z});
}

// ---- Rig operations ----

void CameraMovement::SetOrbitRotation() {
    if (OrbitCameraTransform) {
        const engine::Vector3 angles = OrbitCameraTransform->transform().eulerAngles();
        rotationXAxis = angles.x;
        rotationYAxis = angles.y;
    }
    // Places the camera on its orbit around the centre; the single pixel each way also adds a
    // slight turn. Outside orbit input this would turn the free-look camera instead.
    Rotate(1.0f, 1.0f);
}

void CameraMovement::SetFreeLookRotation(float height) {
    if (FreeLookCameraTransform) {
        const engine::Vector3 angles = FreeLookCameraTransform->transform().eulerAngles();
        rotationXAxis = angles.x;
        rotationYAxis = angles.y;
    }
    storedHeight_ = height;
}

// ---- Fly-to and the double-tap walk ----

void CameraMovement::OrbitCameraTransition() {
    CameraManager* rig = Rig();
    if (!rig || !rig->isMoving || !rig->virtualCameraOrbitMode)
        return;
    engine::Transform& orbit = rig->virtualCameraOrbitMode->transform();
    const engine::Vector3 current = orbit.position();
    // Each frame covers a share of what is left: at speed 4 and 0.02 s that is 8 percent, 10 units
    // becoming 9.2. The flight slows as it nears and would not quite reach the target, so it
    // counts as over within CameraDistance.
    if (glm::distance(current, hitpoint) > CameraDistance) {
        orbit.SetPosition(engine::Lerp(current, hitpoint, speed * engine::Time::deltaTime()));
        return;
    }
    // The mode is still that of departure, so it picks the opposite one. Nothing here clears
    // isMoving: CameraManager's handler for the raised event does, and without it the event would
    // be raised again every frame.
    if (rig->cameraMode == CameraMode::OrbitMode) {
        Raise(&EventManager::OnFreeLookModeInvoke);
    } else if (rig->cameraMode == CameraMode::FreeLookMode) {
        Raise(&EventManager::OnOrbitModeInvoke);
    }
}

void CameraMovement::TouchDoubleTap() {
    if (engine::Input::touchCount() == 0)
        return;
    // Once per double tap: the frame the second tap goes down, not every frame it is held.
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.tapCount == 2 && touch.phase == engine::TouchPhase::Began)
        SetFloorHitPoint();
}

void CameraMovement::SetFloorHitPoint() {
    const CameraManager* rig = Rig();
    const engine::Camera* camera = rig ? rig->currentActiveCamera.Get() : nullptr;
    if (!camera || UIManager::IsPointOverUIObject())
        return;
    const engine::Vector2 pointer = PointerPosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
    const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, kFloorRayLength, floorLayer);
    if (!hit)
        return;
    freeLookHitPoint = hit->point + engine::Vector3(0.0f, kEyeHeight, 0.0f);
    isFreeLookCameraMoving = true;
}

void CameraMovement::FreeLookCameraTransition() {
    if (!isFreeLookCameraMoving || !FreeLookCameraTransform)
        return;
    engine::Transform& camera = FreeLookCameraTransform->transform();
    const engine::Vector3 current = camera.position();
    // The camera keeps its own height, so both the distance and the walk are level and the height
    // of the hit point has no part.
    const engine::Vector3 target(freeLookHitPoint.x, current.y, freeLookHitPoint.z);
    if (glm::distance(current, target) < kWalkArrivalDistance) {
        isFreeLookCameraMoving = false;
        return;
    }
    // A steady pace, unlike the flight: freeLookLerpSpeed is in units per second. The step writes
    // the position directly, without the floor test of MoveFreeLookCamera.
    camera.SetPosition(engine::MoveTowards(current, target, freeLookLerpSpeed * engine::Time::deltaTime()));
}

}  // namespace velmora
