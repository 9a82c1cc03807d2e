#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "training/slides/PageSlideDirection.h"

namespace velmora {

// A page button of the slide deck: releasing the pointer on it turns the page (not while the
// head-mounted display is active).
class MoveSlide : public engine::Component, public engine::IPointerUpHandler {
public:
    PageSlideDirection SlideDirection = PageSlideDirection::SLIDE_RIGHT;

    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace velmora
