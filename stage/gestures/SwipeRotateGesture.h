#pragma once

#include "engine/math/Math.h"
#include "stage/gestures/FingerGesture.h"

namespace velmora {

// Swipe to spin the object about the world up axis through its own position, -0.1 degrees per
// horizontal pixel. Not on 2D UI rectangles. `Dampening` as DragTranslateInvertGesture's, worked
// on Euler angles.
class SwipeRotateGesture : public FingerGesture {
public:
    float Dampening = -1.0f;
    engine::Vector3 remainingRotation{0.0f};  // Euler degrees

    void Update() override;
};

}  // namespace velmora
