/*
 * Keeps the countdown in two fields: enabling the label or ActivateTimeout sets them, and Update
 * consumes them. Update picks the limit afresh on each running frame, so switching overrideTimeout
 * takes effect on the current count without restarting it.
 */
#include "viewers/hover/AnnotationPlayer.h"

#include "engine/loop/Time.h"
#include "viewers/hover/AnnotationManager.h"

namespace velmora {

std::string AnnotationPlayer::AnnotationTitle() const {
    return annotationTitle ? annotationTitle->text : std::string();
}

std::string AnnotationPlayer::AnnotationDescription() const {
    return annotationDescription ? annotationDescription->text : std::string();
}

// Starts again from zero whether it turns the timer on or off, so a stopped count never resumes
// midway.
void AnnotationPlayer::ActivateTimeout(bool run) {
    timeElapsed = 0.0f;
    updateTimer = run;
}

void AnnotationPlayer::SetTexts(const std::string& title, const std::string& description) {
    if (annotationTitle)
        annotationTitle->text = title;
    if (annotationDescription)
        annotationDescription->text = description;
}

void AnnotationPlayer::Awake() {
    if (!animator)
        animator = GetComponent<engine::Animator>();
}

void AnnotationPlayer::OnEnable() {
    const AnnotationManager* manager = AnnotationManager::Instance();
    timeElapsed = 0.0f;
    // Without a manager the timer still runs, and Update then measures it against kDefaultTimeout.
    updateTimer = manager ? manager->TimeoutEnabled() : true;
    overrideTimeout = false;
}

void AnnotationPlayer::OnDisable() {
    timeElapsed = 0.0f;
    updateTimer = false;
    overrideTimeout = false;
    target = nullptr;
}

void AnnotationPlayer::Update() {
    if (!updateTimer)
        return;
    AnnotationManager* manager = AnnotationManager::Instance();
    const float limit = !manager          ? AnnotationManager::kDefaultTimeout
                        : overrideTimeout ? manager->AnnotationOpenedTimeout()
                                          : manager->AnnotationTimeout();
    // Tested before this frame's time is added, so a sum that reaches the limit in one frame takes
    // effect in the next.
    if (timeElapsed >= limit) {
        // Stopping the timer here makes the trigger fire once per countdown.
        updateTimer = false;
        timeElapsed = 0.0f;
        if (manager)
            manager->DestroySubAnnotationPoints();
        if (animator)
            animator->SetTrigger(AnnotationManager::ANIM_PARAM_DEACTIVATE);
        return;
    }
    timeElapsed += engine::Time::deltaTime();
}

}  // namespace velmora
