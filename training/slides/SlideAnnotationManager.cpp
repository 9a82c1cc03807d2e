/*
 * Swaps the mouse cursor while the pointer is over a hotspot and turns a click into a training
 * step. Both kinds of click go to the director's SyncTraining instead of calling the deck, using
 * the ids stored in the fields beforehand; without a director no step is sent.
 */
#include "training/slides/SlideAnnotationManager.h"

#include <vector>

#include "collaboration/NetworkDirector.h"
#include "engine/input/Cursor.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "training/runner/AgentTrainingUI.h"

namespace velmora {

void SlideAnnotationManager::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    engine::Cursor::SetCursor(cursorTexture, hotSpot);
}

void SlideAnnotationManager::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    engine::Cursor::SetCursor(nullptr, engine::Vector2(0.0f));
}

void SlideAnnotationManager::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (engine::EventSystem::IsHeadMountedDisplayActive())
        return;
    // The step may hide this hotspot before the pointer leaves it, so the cursor is reset here and
    // not left to OnPointerExit.
    engine::Cursor::SetCursor(nullptr, engine::Vector2(0.0f));
    if (BehaviorType == kLinkBehavior)
        GoToSlideWithAnnoationSectionObjectId();
    else if (BehaviorType == kInfoBehavior)
        AnnotationClicked();
}

void SlideAnnotationManager::AnnotationClicked() {
    engine::Log::Info("---- 7 ----");
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncTraining(furnitureId, trainingGuid, traverseId, MixedJsonResponseClass::Data{},
                               SlidesResponseClass::Data{}, SectionId, trainingSectionId, MetaData,
                               TrainingDisplayTemplate::PRELOAD, AnnotationId);
}

void SlideAnnotationManager::GoToSlideWithAnnoationSectionObjectId() {
    const AgentTrainingUI* runner = AgentTrainingUI::Instance();
    NetworkDirector* director = NetworkDirector::Instance();
    if (!runner || !director)
        return;
    const std::vector<SlidesResponseClass::Data>& slides = runner->SRC.response.Data;
    // The id is matched but the index is sent: a match in third place goes out as page 2, with -1
    // for no annotation. If several slides match, the first wins; without a match nothing is sent.
    for (std::size_t page = 0; page < slides.size(); ++page) {
        if (slides[page].SectionObjectID != GotoSlideId)
            continue;
        engine::Log::Info("---- 8 ----");
        // A copy: applying the step may replace the runner's reply.
        const SlidesResponseClass::Data target = slides[page];
        director->SyncTraining(furnitureId, trainingGuid, static_cast<std::int32_t>(page),
                               MixedJsonResponseClass::Data{}, target, SectionId, trainingSectionId, "",
                               TrainingDisplayTemplate::PRELOAD, -1);
        return;
    }
}

}  // namespace velmora
