/*
 * Makes the annotations of a stop panel: the type number picks a template, and the copy goes under
 * the panel at the world pose of the named part. Init has to store the stop point first, since the
 * part is searched for below its stopGO.
 */
#include "training/tours/TourStopUI.h"

#include "core/extensions/CustomExtensions.h"
#include "engine/scene/Scene.h"

namespace velmora {

const engine::Prefab& TourStopUI::GetTourAnnotationPrefab(std::int32_t type) const {
    switch (type) {
        case kImage:
            return annotationImagePrefab;
        case kVideo:
            return annotationVideoPrefab;
        case kLeftArrow:
            return annotationLeftArrowPrefab;
        case kRightArrow:
            return annotationRightArrowPrefab;
        default:
            return annotationTextPrefab;
    }
}

engine::SceneObject& TourStopUI::InstantiateAnnotation(const ManipChoice::StopAnnotation& stopAnnotation) {
    engine::SceneObject& copy = gameObject().scene().Instantiate(
        GetTourAnnotationPrefab(stopAnnotation.AnnotationType), &gameObject());
    const std::string part = stopAnnotation.AnontationGameObject.value_or("");
    engine::SceneObject* placed = stopPoint.stopGO && !part.empty()
                                      ? CustomExtensions::FindDeepChild(*stopPoint.stopGO, part)
                                      : nullptr;
    // Without a stop object, a part name or a match, the copy is still returned, with the pose it
    // got when instantiated.
    if (placed) {
        copy.transform().SetPosition(placed->transform().position());
        copy.transform().SetEulerAngles(placed->transform().eulerAngles());
        placed->SetActive(false);
    }
    return copy;
}

}  // namespace velmora
