#pragma once

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/scene/Ref.h"
#include "stage/gestures/FingerGesture.h"

namespace velmora {

// Pinch to change the lens field of view of the virtual camera (or free-look rig) on its own
// object: by the pinch scale itself each frame, narrower when the fingers spread, then clamped to
// [fovMin, fovMax] while that range is valid. A reversed range is reported before every change.
class CameraPinchZoomGesture : public FingerGesture {
public:
    engine::Ref<engine::VirtualCameraBase> vcam;
    float fovMin = 24.0f;
    float fovMax = 85.0f;

    void Awake() override;
    void Update() override;

private:
    bool RangeIsValid() const;
};

}  // namespace velmora
