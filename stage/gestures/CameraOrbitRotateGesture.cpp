/*
 * Converts finger movement into either a computed orbit or axis input for a rig, choosing by the
 * camera's type each frame. For a single virtual camera, Orbit adds the movement to a velocity,
 * the velocity to stored angles, and builds the pose from those angles. The camera's current
 * rotation is not read back, so a rotation set elsewhere is overwritten on the next update.
 */
#include "stage/gestures/CameraOrbitRotateGesture.h"

#include <algorithm>
#include <string>

#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/gestures/Gesture.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

constexpr float kPixelScale = 0.25f;
constexpr float kOrbitGain = 0.02f;
constexpr float kRigAxisGain = -0.1f;

void ReportUnsupported(const engine::VirtualCameraBase& camera) {
    engine::Log::Error("CameraOrbitRotateGesture is unsupported on " + std::string(camera.typeName()));
}

}  // namespace

void CameraOrbitRotateGesture::Awake() {
    vcam = GetComponent<engine::VirtualCameraBase>();
    // A missing camera passes without a report here, and Update returns early for it.
    if (const engine::VirtualCameraBase* camera = vcam.Get();
        camera && !dynamic_cast<const engine::VirtualCamera*>(camera) &&
        !dynamic_cast<const engine::FreeLookRig*>(camera)) {
        ReportUnsupported(*camera);
    }
}

void CameraOrbitRotateGesture::Update() {
    engine::VirtualCameraBase* camera = vcam.Get();
    if (!camera)
        return;
    const engine::Vector2 delta = engine::Gesture::ScreenDelta(Use.UpdateAndGetFingers());
    if (dynamic_cast<engine::VirtualCamera*>(camera)) {
        Orbit(*camera, delta);
    } else if (auto* rig = dynamic_cast<engine::FreeLookRig*>(camera)) {
        rig->xAxis.inputAxisValue = kRigAxisGain * delta.x;
        rig->yAxis.inputAxisValue = kRigAxisGain * delta.y;
    } else {
        ReportUnsupported(*camera);
    }
}

// Runs every frame, also without fingers, so the orbit glides on after they lift.
void CameraOrbitRotateGesture::Orbit(engine::VirtualCameraBase& camera, const engine::Vector2& screenDelta) {
    const engine::Vector2 d = screenDelta * kPixelScale;
    // Velocity is in degrees per frame. With the default speed and distance, a 10 pixel swipe adds
    // 2.5 * 10 * 2 * 0.02 = 1 degree across; vertically, where distance plays no part, it adds
    // 0.5.
    velocityX += d.x * xSpeed * distance * kOrbitGain;
    velocityY += d.y * ySpeed * kOrbitGain;
    // The minus sign makes a positive vertical delta lower the pitch.
    rotationXAxis = engine::ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    rotationYAxis = engine::ClampAngle(rotationYAxis + velocityX, -360.0f, 360.0f);
    // std::clamp needs distanceMin to be no greater than distanceMax. With both at their default
    // of 2, the distance is fixed.
    distance = std::clamp(distance, distanceMin, distanceMax);
    const engine::Quaternion rotation = engine::Euler({rotationXAxis, rotationYAxis, 0.0f});
    camera.transform().SetRotation(rotation);
    // At zero angles and distance 2 the camera sits 2 units from the centre towards negative Z.
    // Without a follow target only the rotation changes.
    if (const engine::SceneObject* centre = camera.follow.Get())
        camera.transform().SetPosition(rotation * engine::Vector3(0.0f, 0.0f, -distance) +
                                       centre->transform().position());
    // The decay follows the move, so new movement acts at full strength first. A 0.02 s frame at
    // smoothTime 6 gives 0.12, leaving 0.88 of a velocity of 1.
    const float damping = engine::Time::deltaTime() * smoothTime;
    velocityX = engine::Lerp(velocityX, 0.0f, damping);
    velocityY = engine::Lerp(velocityY, 0.0f, damping);
}

}  // namespace velmora
