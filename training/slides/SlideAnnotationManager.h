#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "training/records/TrainingEnums.h"

namespace velmora {

// A hotspot on a slide: the slide deck fills it from a slide's annotation. Hovering shows the
// hotspot cursor; a click ("LinkSO") turns to the linked slide or ("Info") opens the annotation,
// both as a training step through the director. Other behaviours do nothing; clicks do nothing while
// the head-mounted display is active.
class SlideAnnotationManager : public engine::Component,
                               public engine::IPointerClickHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
public:
    static constexpr const char* kLinkBehavior = "LinkSO";
    static constexpr const char* kInfoBehavior = "Info";

    std::int32_t furnitureId = -1;
    std::string trainingGuid;
    std::int32_t AnnotationId = 0;
    std::int32_t GotoSlideId = 0;  // SectionObjectID of the slide a link leads to
    std::string BehaviorType;
    TrainingSectionTypes SectionId = TrainingSectionTypes::NONE;
    std::int32_t trainingSectionId = -1;
    std::string MetaData;  // the annotation's media path
    std::int32_t traverseId = 0;
    engine::TexturePtr cursorTexture;  // set in the scene
    engine::Vector2 hotSpot{0.0f};

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // "Info": the step that opens this annotation on the same page.
    void AnnotationClicked();
    // "LinkSO": the step that shows the first slide of the reply whose SectionObjectID is GotoSlideId.
    void GoToSlideWithAnnoationSectionObjectId();
};

}  // namespace velmora
