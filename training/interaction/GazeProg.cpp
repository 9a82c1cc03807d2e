/*
 * Turns a steady pointer or gaze on an object into one call to the training runner. Pointer events
 * forward to the focus events, so both inputs share one count, which Update runs down by the frame
 * time.
 */
#include "training/interaction/GazeProg.h"

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "training/runner/AgentTrainingUI.h"

namespace velmora {

void GazeProg::Start() {
    engine::Log::Info("GazeProg Attached");
}

void GazeProg::Update() {
    if (!startTime)
        return;
    targetTime -= engine::Time::deltaTime();
    if (targetTime > 0.0f)
        return;
    // Cleared before the call, so the following frames do not fire again.
    startTime = false;
    if (AgentTrainingUI* runner = AgentTrainingUI::Instance())
        runner->OnGazeDwell(*this);
}

void GazeProg::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    OnFocusEnter();
}

void GazeProg::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    OnFocusExit();
}

void GazeProg::OnFocusEnter() {
    engine::Log::Info("on focus enter");
    startTime = true;
}

void GazeProg::OnFocusExit() {
    engine::Log::Info("on focus exit");
    StopCounting();
}

void GazeProg::StopCounting() {
    startTime = false;
    targetTime = kDwellSeconds;
}

}  // namespace velmora
