/*
 * Rescaling goes through an inserted parent node: Awake builds it, then OnEnable either rescales
 * once or starts a task that rescales each frame. lastRescaleAmount mirrors the scale last written
 * to the node, so a frame with an unchanged result writes nothing.
 */
#include "stage/presentation/ViewDistanceScaler.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace velmora {

float ViewDistanceScaler::ScaleFor(float distance) const {
    const float d = IntendedViewDistance;
    // With d = 5 and distance 10, a warp of 1 gives 2, 0.5 gives 1.5 and 0 gives 1. d is the
    // divisor, so IntendedViewDistance must not be 0.
    return std::clamp((d + (distance - d) * RescaleWarp) / d, MinScale, MaxScale);
}

void ViewDistanceScaler::Awake() {
    engine::SceneObject& object = gameObject();
    engine::SceneObject* parent = object.parent();
    engine::SceneObject& target =
        parent ? parent->CreateChild(kScaleTargetName) : object.scene().CreateObject(kScaleTargetName);
    // In the object's place: a parent that is activating its children goes on with the next one.
    target.SetSiblingIndex(object.GetSiblingIndex());
    target.transform().SetLocalPosition(engine::Vector3(0.0f));
    target.transform().SetLocalRotation(engine::IdentityRotation());
    target.transform().SetLocalScale(engine::Vector3(1.0f));
    // The node is still neutral here, so the object's local values mean the same under it as under
    // the old parent.
    object.SetParent(&target, true);
    // This first scale takes the distance from the world origin, not from the camera; Rescale
    // replaces it when it runs.
    const float s = ScaleFor(glm::length(object.transform().position()));
    target.transform().SetLocalScale(engine::Vector3(s));
    lastRescaleAmount = s;
    scaleTarget = target;
}

void ViewDistanceScaler::OnEnable() {
    if (RescaleEveryFrame)
        StartTask(RescaleEachFrame());
    else
        Rescale();
}

void ViewDistanceScaler::SetRescaleEveryFrame(bool everyFrame) {
    RescaleEveryFrame = everyFrame;
    if (!everyFrame) {
        rescalingEveryFrame = false;
        return;
    }
    if (!rescalingEveryFrame)
        StartTask(RescaleEachFrame());
}

void ViewDistanceScaler::Rescale() {
    if (!isActiveAndEnabled() || !scaleTarget)
        return;
    const engine::Camera* camera = engine::Camera::main();
    const float s =
        camera ? ScaleFor(glm::distance(camera->transform().position(), transform().position())) : 1.0f;
    // An exact comparison is enough, since it only skips repeats of the same result, such as while
    // the scale is clamped at a limit.
    if (s == lastRescaleAmount)
        return;
    scaleTarget->transform().SetLocalScale(engine::Vector3(s));
    lastRescaleAmount = s;
}

engine::Task ViewDistanceScaler::RescaleEachFrame() {
    rescalingEveryFrame = true;
    // The first rescale comes a frame later; until then the scale from Awake stands.
    engine::WaitAwaiter first = engine::NextFrame();
    co_await first;
    // The flag is read again after each wait, so switching it off ends the task without a further
    // rescale.
    while (RescaleEveryFrame) {
        Rescale();
        engine::WaitAwaiter next = engine::NextFrame();
        co_await next;
    }
    rescalingEveryFrame = false;
}

}  // namespace velmora
