#pragma once

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/scene/Ref.h"
#include "stage/gestures/FingerGesture.h"

namespace velmora {

// Swipe to orbit the virtual camera on its own object. On a single virtual camera it orbits the
// camera's follow target at `distance`, gliding on after the fingers lift; on a free-look rig it
// writes the rig's axis inputs (-0.1 per pixel, 0 in frames without movement). Any other camera
// kind is reported, at creation and then every frame, and nothing moves.
class CameraOrbitRotateGesture : public FingerGesture {
public:
    float xSpeed = 10.0f;
    float ySpeed = 10.0f;
    float yMinLimit = -90.0f;
    float yMaxLimit = 90.0f;
    float distanceMin = 2.0f;
    float distanceMax = 2.0f;
    float distance = 2.0f;
    float smoothTime = 6.0f;

    float rotationXAxis = 0.0f;
    float rotationYAxis = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    engine::Ref<engine::VirtualCameraBase> vcam;

    void Awake() override;
    void Update() override;

private:
    void Orbit(engine::VirtualCameraBase& camera, const engine::Vector2& screenDelta);
};

}  // namespace velmora
