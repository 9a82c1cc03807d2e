/*
 * Ties a tour stop to a part of a model. Init stores the records on either model, then on the
 * real-scale one also looks up the pose target and the trigger below the part. TakePose turns the
 * target and the offsets into the stop's pose, and UpdateStopPoint repeats that with newer
 * offsets. Clicks count on the dollhouse alone, where the stored ids go to the runner.
 */
#include "training/tours/TourStopPoint.h"

#include "core/extensions/CustomExtensions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "training/runner/AgentTrainingUI.h"

namespace velmora {
namespace {

engine::SceneObject* FindBelow(const engine::SceneObject& root, const std::optional<std::string>& name) {
    return name && !name->empty() ? CustomExtensions::FindDeepChild(root, *name) : nullptr;
}

}  // namespace

void TourStopPoint::Init(bool isDollhouse, const MixedJsonResponseClass::Annotation& annotation,
                         const ManipChoice::StopPoint& stopPoint) {
    isDollHouseStopPoint = isDollhouse;
    mediaFileAnnotation = annotation;
    manipChoiceStopPoint = stopPoint;
    if (isDollhouse)
        return;
    stopTarget = FindBelow(gameObject(), stopPoint.StopGameObject);
    TakePose();
    stopTrigger = FindBelow(gameObject(), stopPoint.StopTrigger);
    if (!stopTrigger)
        return;
    if (const int layer = engine::Layers::NameToLayer(kStopTriggerLayerName); layer >= 0)
        stopTrigger->SetLayer(layer);
    if (auto* mesh = stopTrigger->GetComponent<engine::MeshRenderer>())
        mesh->SetEnabled(false);
}

void TourStopPoint::UpdateStopPoint(const ManipChoice::StopPoint& stopPoint) {
    // Stored first because TakePose reads the offsets from it. The target and trigger found by
    // Init are kept, even if the newer record names other parts.
    manipChoiceStopPoint = stopPoint;
    TakePose();
}

// The pose is the target's world pose plus the offsets, component by component (the offsets are
// not turned by the target's rotation); the target only marks the pose and is hidden.
void TourStopPoint::TakePose() {
    if (!stopTarget)
        return;
    const engine::Transform& target = stopTarget->transform();
    // A target at x 2 with an offset of 0.5 gives 2.5, whichever way the target faces.
    stopPosition = target.position() + manipChoiceStopPoint.StopLocalPosition;
    stopRotation = target.eulerAngles() + manipChoiceStopPoint.StopLocalRotation;
    stopTarget->SetActive(false);
}

void TourStopPoint::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!isDollHouseStopPoint)
        return;
    if (AgentTrainingUI* runner = AgentTrainingUI::Instance())
        runner->OnManipChoiceInteraction(mediaFileAnnotation.AnnotationID, mediaFileAnnotation.MediaFileID);
}

}  // namespace velmora
