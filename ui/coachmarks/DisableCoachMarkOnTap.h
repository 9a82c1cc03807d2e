#pragma once

#include "core/save/CoachMarkType.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

// Lets a tap on a hint dismiss it: a click calls DisableCoachMark with its type on the current
// widget set's coach-mark controller, which dismisses only a visible hint of that type.
class DisableCoachMarkOnTap : public engine::Component, public engine::IPointerClickHandler {
public:
    CoachMarkType coachMarkType = CoachMarkType::None;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace velmora
