/*
 * Routes hover and focus to the hover manager: a part asks for a label of its own, a
 * sub-annotation point for the shared sub-label on the child it stands for.
 */
#include "viewers/hover/AnnotationController.h"

#include "viewers/hover/AnnotationManager.h"

namespace velmora {

engine::SceneObject* AnnotationController::Target() const {
    return isSubAnnotation ? target.Get() : &gameObject();
}

void AnnotationController::SetTarget(engine::SceneObject* child) {
    if (isSubAnnotation)
        target = child;
}

void AnnotationController::SetAnnotationData(const std::string& title, const std::string& description) {
    annotationTitle = title;
    annotationDescription = description;
}

void AnnotationController::Show() {
    AnnotationManager* manager = AnnotationManager::Instance();
    if (!manager)
        return;
    if (isSubAnnotation) {
        if (engine::SceneObject* child = target.Get())
            manager->ShowSubAnnotation(*child, annotationTitle);
        return;
    }
    // Activate ignores this while the part is still currentTarget, so repeated hovers open no
    // second label.
    manager->Activate(gameObject(), annotationPosition, annotationTitle, "");
}

}  // namespace velmora
