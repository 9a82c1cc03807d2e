#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/SectionObjectResponse.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "viewers/annotations/Annotation.h"
#include "viewers/annotations/AnnotationType.h"

namespace velmora {

// The clickable side of a space annotation or a panorama hotspot, on the annotated object (action
// Show), on the annotation's pop-in model (action Hide) or on a hotspot. Dollhouse icons and
// hotspots grow under the pointer; a click opens or closes the annotation for the whole session,
// or opens the hotspot's panorama for this user.
class DollhouseAnnotationController : public engine::Component,
                                      public engine::IPointerClickHandler,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerExitHandler {
public:
    enum class AnnotationAction : std::int32_t { Show = 0, Hide = 1 };

    static constexpr float kHoverScale = 1.5f;
    static constexpr float kHoverSeconds = 0.15f;
    static constexpr const char* kPanoramaDetailsKey = "PanoramaAnnotation";

    // A Hide click acts only while set; the manager sets it again once the model has popped in.
    bool EnableActionHide = true;
    bool hasInitialLocalScale = false;
    engine::Vector3 InitialLocalScale{1.0f};
    engine::Ref<engine::SceneObject> annotationNormalState;
    engine::Ref<engine::SceneObject> annotationDisableState;
    AnnotationAction action = AnnotationAction::Show;
    AnnotationType annotationType = AnnotationType::None;
    Annotation dollhouseAnnotation;
    // The hotspot's section object, once its details have arrived.
    std::optional<SectionObjectData> panaromaAnnotationData;
    bool IsRealScaleAnnotation = false;

    const Annotation& DollhouseAnnotation() const { return dollhouseAnnotation; }
    AnnotationAction Action() const { return action; }
    // The id a hotspot was made for (-1 for a name without exactly one "#").
    std::int32_t PanoramaId() const { return panoramaId_; }

    // Binds a record: the look objects are found below this object by name.
    void SetDollhouseAnnotation(const Annotation& annotation);
    // Makes this a hotspot of that section object and fetches the object's details.
    void SetPanoramaAnnotation(std::int32_t panaromaId);

    void OnFocusEnter();
    void OnFocusExit();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    void CaptureInitialScale();
    void ScaleTo(const engine::Vector3& scale);
    static bool HeadMountedDisplayActive();

    std::int32_t panoramaId_ = 0;
    // The fetcher's text when the details were needed offline and not cached.
    std::string detailsUnavailable_;
    int hoverTween_ = 0;
};

}  // namespace velmora
