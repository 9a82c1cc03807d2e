#pragma once

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "stage/gestures/FingerGesture.h"

namespace velmora {

// Drag to move the object opposite to the fingers: on a 2D UI rectangle within its parent's
// plane, elsewhere in the world at the object's depth seen through `Camera` (the main camera when
// not set). `Dampening` below 0 applies each frame's move at once, 0 never, above 0 eases it in.
class DragTranslateInvertGesture : public FingerGesture {
public:
    engine::Ref<engine::Camera> Camera;
    float Dampening = -1.0f;
    engine::Vector3 remainingTranslation{0.0f};

    void Update() override;

private:
    bool TranslateUI(const engine::Vector2& screenDelta);
    bool TranslateWorld(const engine::Vector2& screenDelta);
};

}  // namespace velmora
