/*
 * Flips a label between collapsed and expanded, then passes the new state to the label's player
 * for its time-out and to the hover manager for the sub-annotation points. The player comes before
 * the manager check, so its time-out switches even without a manager.
 */
#include "viewers/hover/AnnotationButtonController.h"

#include "viewers/hover/AnnotationManager.h"

namespace velmora {

void AnnotationButtonController::OnEnable() {
    isOn = false;
    ShowIcon();
}

void AnnotationButtonController::SelectButton() {
    isOn = !isOn;
    ShowIcon();
}

void AnnotationButtonController::ShowIcon() {
    if (imageIcon)
        imageIcon->sprite = isOn ? imageExit : imageEnter;
}

void AnnotationButtonController::OnSelectEvent() {
    // Goes first, because everything below reads the new isOn.
    SelectButton();
    AnnotationManager* manager = AnnotationManager::Instance();
    if (annotationPlayer) {
        if (manager && manager->PersistOpenedAnnotations()) {
            annotationPlayer->timeElapsed = 0.0f;
            annotationPlayer->updateTimer = !isOn;
        }
        annotationPlayer->OverrideTimeout(isOn);
    }
    if (!manager)
        return;
    if (isOn)
        manager->ActivateSubAnnotationsPoints();
    else
        manager->DestroySubAnnotationPoints();
}

}  // namespace velmora
