#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "training/records/ManipChoice.h"
#include "training/records/MixedJsonResponseClass.h"

namespace velmora {

// The marker of a tour stop on its model part, added by the tour manager when it builds the stop.
// On the real-scale model it knows the stop's pose (the pose-target part, hidden once read, plus
// the record's offsets) and its trigger part, which it moves to the "StopTrigger" layer with its
// mesh hidden. On the dollhouse a click answers the runner's current manipulation with the stop's
// answer. It lives on the model part and goes with the model.
class TourStopPoint : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* kStopTriggerLayerName = "StopTrigger";

    bool isDollHouseStopPoint = false;
    MixedJsonResponseClass::Annotation mediaFileAnnotation;
    ManipChoice::StopPoint manipChoiceStopPoint;
    engine::Vector3 stopPosition{0.0f};
    engine::Vector3 stopRotation{0.0f};
    engine::Ref<engine::SceneObject> stopTarget;
    engine::Ref<engine::SceneObject> stopTrigger;

    const engine::Vector3& StopPosition() const { return stopPosition; }
    const engine::Vector3& StopRotation() const { return stopRotation; }
    engine::SceneObject* StopTrigger() const { return stopTrigger.Get(); }

    void Init(bool isDollhouse, const MixedJsonResponseClass::Annotation& annotation,
              const ManipChoice::StopPoint& stopPoint);
    // Keeps the newer stop point and takes the pose again from the target part.
    void UpdateStopPoint(const ManipChoice::StopPoint& stopPoint);

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void TakePose();
};

}  // namespace velmora
