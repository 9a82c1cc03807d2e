/*
 * Forwards a pointer release to the deck's MoveSlide with the direction set on this button, if a
 * deck exists.
 */
#include "training/slides/MoveSlide.h"

#include "engine/ui/EventSystem.h"
#include "training/slides/SlideDeckManager.h"

namespace velmora {

void MoveSlide::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (engine::EventSystem::IsHeadMountedDisplayActive())
        return;
    if (SlideDeckManager* deck = SlideDeckManager::Instance())
        deck->MoveSlide(SlideDirection);
}

}  // namespace velmora
