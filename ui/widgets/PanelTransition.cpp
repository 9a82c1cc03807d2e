/*
 * ScalePanel records a panel and sets its starting scale, and Update then eases it until the type
 * is back at idle. WaitToClose does not touch that state, so a shrink and a delayed deactivation
 * are started separately.
 */
#include "ui/widgets/PanelTransition.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace velmora {

void PanelTransition::ScalePanel(engine::SceneObject& gobj, int transitionType) {
    obj = gobj;
    transitionNo = transitionType;
    if (transitionType == kShrinking)
        gobj.transform().SetLocalScale(engine::Vector3(1.0f));
    else if (transitionType == kGrowing)
        gobj.transform().SetLocalScale(engine::Vector3(0.0f));
}

engine::Task PanelTransition::WaitToClose(engine::SceneObject& closing, float delay) {
    // The object may be destroyed during the wait.
    const engine::Ref<engine::SceneObject> target = closing;
    engine::Log::Info("WaitToClose -> " + closing.name());
    co_await engine::WaitForSeconds(delay);
    if (target)
        target->SetActive(false);
}

void PanelTransition::Update() {
    if (transitionNo != kGrowing && transitionNo != kShrinking)
        return;
    // A panel destroyed in mid-animation ends the animation.
    if (!obj) {
        transitionNo = kIdle;
        return;
    }
    engine::Transform& panel = obj->transform();
    const bool growing = transitionNo == kGrowing;
    const engine::Vector3 goal(growing ? 1.0f : 0.0f);
    // At speed 5 a frame of 0.02 s gives t = 0.1, so a growing panel goes 0, 0.1, 0.19; the clamp
    // stops a long frame from overshooting the goal.
    const float t = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    const engine::Vector3 scale = panel.localScale() + (goal - panel.localScale()) * t;
    // Each step covers only a fraction of the remaining distance, so a threshold ends the
    // animation.
    const bool arrived = growing ? scale.x >= kGrownScale : scale.x <= kShrunkScale;
    panel.SetLocalScale(arrived ? goal : scale);
    if (arrived)
        transitionNo = kIdle;
}

}  // namespace velmora
