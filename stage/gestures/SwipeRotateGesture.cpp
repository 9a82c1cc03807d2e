/*
 * Spins an object about the world up axis from the horizontal finger movement. Update applies the
 * full turn first, then measures it as a difference of Euler angles, and writes back the old
 * angles plus the share that damping releases this frame.
 */
#include "stage/gestures/SwipeRotateGesture.h"

#include "engine/gestures/Gesture.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "stage/gestures/GestureDamping.h"

namespace velmora {
namespace {

constexpr float kDegreesPerPixel = -0.1f;

}  // namespace

void SwipeRotateGesture::Update() {
    engine::Transform& t = transform();
    const engine::Quaternion before = t.localRotation();
    const engine::Vector2 delta = engine::Gesture::ScreenDelta(Use.UpdateAndGetFingers());
    if (delta != engine::Vector2(0.0f) && !GetComponent<engine::RectTransform>())
        t.RotateAround(t.position(), engine::kUp, delta.x * kDegreesPerPixel);
    // Damped on Euler angles, each read back in [0, 360).
    const engine::Vector3 oldAngles = engine::EulerAngles(before);
    // The trip through a quaternion wraps the sum into [0, 360): a yaw going from 355 to 5 differs
    // by -350, which becomes the 10 degrees really turned.
    remainingRotation =
        engine::EulerAngles(engine::Euler(remainingRotation + t.localEulerAngles() - oldAngles));
    const engine::Vector3 next =
        engine::Lerp(remainingRotation, engine::Vector3(0.0f),
                     gestures_detail::DampingFactor(Dampening, engine::Time::deltaTime()));
    t.SetLocalRotation(engine::Euler(oldAngles + remainingRotation - next));
    remainingRotation = next;
}

}  // namespace velmora
