#pragma once

#include "engine/math/Math.h"
#include "stage/gestures/FingerGesture.h"

namespace velmora {

// Pinch to dolly the object along its forward axis: spreading the fingers moves it forward by
// 0.02 m per pixel of spread. Not on 2D UI rectangles. `Dampening` as DragTranslateInvertGesture's.
class PinchTranslateGesture : public FingerGesture {
public:
    float Dampening = -1.0f;
    engine::Vector3 remainingTranslation{0.0f};

    void Update() override;
};

}  // namespace velmora
