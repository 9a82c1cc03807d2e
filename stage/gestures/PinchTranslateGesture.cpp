/*
 * Dollies an object along its forward axis by the change in finger spread, then damps the
 * resulting local move through remainingTranslation, which keeps easing in when the pinch stops.
 */
#include "stage/gestures/PinchTranslateGesture.h"

#include "engine/gestures/Gesture.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "stage/gestures/GestureDamping.h"

namespace velmora {
namespace {

// Negative because Update subtracts the current spread from the last: going from 100 to 150 pixels
// gives -50, and -50 * -0.02 moves 1 forward.
constexpr float kMetresPerPixel = -0.02f;

}  // namespace

void PinchTranslateGesture::Update() {
    engine::Transform& t = transform();
    const engine::Vector3 before = t.localPosition();
    const std::vector<engine::Finger> fingers = Use.UpdateAndGetFingers();
    const float change = engine::Gesture::LastScreenSpread(fingers) - engine::Gesture::ScreenSpread(fingers);
    if (change != 0.0f && !GetComponent<engine::RectTransform>())
        t.SetPosition(t.position() + t.forward() * change * kMetresPerPixel);
    t.SetLocalPosition(gestures_detail::Damp(before, t.localPosition(), remainingTranslation, Dampening,
                                             engine::Time::deltaTime()));
}

}  // namespace velmora
