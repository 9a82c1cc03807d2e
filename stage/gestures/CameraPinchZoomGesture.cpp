/*
 * Narrows or widens the lens of the virtual camera on its object while a pinch changes. Update
 * reads the pinch scale first and leaves when it is exactly 1, so the camera and range checks,
 * with their error logs, run only in frames where the pinch moved. Awake runs the same checks
 * once, which reports a bad setup before the first pinch.
 */
#include "stage/gestures/CameraPinchZoomGesture.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/gestures/Gesture.h"
#include "engine/log/Log.h"

namespace velmora {
namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

bool Supported(const engine::VirtualCameraBase& camera) {
    return dynamic_cast<const engine::VirtualCamera*>(&camera) ||
           dynamic_cast<const engine::FreeLookRig*>(&camera);
}

}  // namespace

void CameraPinchZoomGesture::Awake() {
    vcam = GetComponent<engine::VirtualCameraBase>();
    if (const engine::VirtualCameraBase* camera = vcam.Get(); camera && !Supported(*camera))
        engine::Log::Error("CameraPinchZoomGesture is unsupported on " + std::string(camera->typeName()));
    RangeIsValid();
}

bool CameraPinchZoomGesture::RangeIsValid() const {
    // Equal limits count as valid and pin the field of view to that one value.
    if (fovMin <= fovMax)
        return true;
    engine::Log::Error("FOV Max " + Number(fovMax) + " must be greater than FOV Min " + Number(fovMin));
    return false;
}

void CameraPinchZoomGesture::Update() {
    const float scale = engine::Gesture::PinchScale(Use.UpdateAndGetFingers());
    if (scale == 1.0f)
        return;
    engine::VirtualCameraBase* camera = vcam.Get();
    if (!camera) {
        engine::Log::Error(
            "Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
        return;
    }
    // This returns without a log, since Awake has its own report for an unsupported camera.
    if (!Supported(*camera))
        return;
    // std::clamp is undefined when its low bound exceeds the high one, so an inverted range skips
    // the clamp and the new value is stored unlimited.
    const bool clamp = RangeIsValid();
    // From 60 degrees, a scale of 1.05 gives 58.95 and a scale of 0.95 gives 60.95.
    float fov = camera->lens.fieldOfView;
    // The field of view moves by the scale itself: about a degree a frame, whatever the speed.
    fov = scale > 1.0f ? fov - scale : fov + scale;
    camera->lens.fieldOfView = clamp ? std::clamp(fov, fovMin, fovMax) : fov;
}

}  // namespace velmora
