#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

class IInteractInterface;

// The tap component of a training target or an armed collider. A pointer press on the object (its
// collider, found by the camera's physics raycaster) runs the OnClicked handlers in the order they
// were added, then the object's IInteractInterface action, if it has one. Release, enter and exit do
// nothing. Added by the runner when it arms a target; the runner removes it when the training
// closes. Whether a tap still counts (its step current, no wait running) is the handlers' decision.
class TouchInteractionManager : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerExitHandler,
                                public engine::IPointerEnterHandler {
public:
    using ClickAction = engine::Event<>;

    // Taken at start and again at each tap; null when the object has no action.
    IInteractInterface* interactionComponent = nullptr;
    ClickAction OnClicked;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerExit(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerEnter(engine::PointerEventData& /*eventData*/) override {}
};

}  // namespace velmora
