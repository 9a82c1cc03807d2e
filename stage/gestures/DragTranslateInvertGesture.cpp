/*
 * Moves an object against the finger drag, with optional damping. Each Update first makes the
 * whole move, either within the parent rectangle or at the object's depth in the world, then
 * treats the difference in local position as this frame's change. Damp writes back the share due
 * now, and remainingTranslation carries the rest to later frames.
 */
#include "stage/gestures/DragTranslateInvertGesture.h"

#include "engine/gestures/Gesture.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "stage/gestures/GestureDamping.h"

namespace velmora {

void DragTranslateInvertGesture::Update() {
    engine::Transform& t = transform();
    const engine::Vector3 before = t.localPosition();
    const engine::Vector2 d = -engine::Gesture::ScreenDelta(Use.UpdateAndGetFingers());
    // With no finger movement the move is skipped, but the damping below still runs, so a leftover
    // offset keeps easing in after the fingers stop.
    if (d != engine::Vector2(0.0f)) {
        if (!TranslateUI(d))
            TranslateWorld(d);
    }
    t.SetLocalPosition(gestures_detail::Damp(before, t.localPosition(), remainingTranslation, Dampening,
                                             engine::Time::deltaTime()));
}

// False when the object is no 2D UI rectangle.
bool DragTranslateInvertGesture::TranslateUI(const engine::Vector2& screenDelta) {
    if (!GetComponent<engine::RectTransform>())
        return false;
    const engine::SceneObject* parent = gameObject().parent();
    const engine::RectTransform* parentRect =
        parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // Returning true although nothing moved stops Update from falling back to TranslateWorld for a
    // UI rectangle.
    if (!parentRect)
        return true;
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = canvas ? canvas->rootCanvas().eventCamera() : nullptr;
    const engine::Vector3 world = transform().position();
    // Without an event camera the world position is itself taken as screen pixels.
    const engine::Vector2 screen =
        camera ? engine::Vector2(camera->WorldToScreenPoint(world)) : engine::Vector2(world);
    engine::Vector3 moved;
    if (parentRect->ScreenPointToWorldPoint(screen + screenDelta, camera, moved))
        transform().SetPosition(moved);
    return true;
}

bool DragTranslateInvertGesture::TranslateWorld(const engine::Vector2& screenDelta) {
    const engine::Camera* camera = Camera ? Camera.Get() : engine::Camera::main();
    if (!camera) {
        engine::Log::Error(
            "Failed to find camera. Either tag your camera as MainCamera, or set one in this component.");
        return false;
    }
    // The screen depth z goes back in unchanged, so the drag never alters the object's distance
    // along the camera's view.
    const engine::Vector3 screen = camera->WorldToScreenPoint(transform().position());
    transform().SetPosition(
        camera->ScreenToWorldPoint({screen.x + screenDelta.x, screen.y + screenDelta.y, screen.z}));
    return true;
}

}  // namespace velmora
