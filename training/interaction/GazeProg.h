#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

// Dwell selection of a scene object: while the pointer (or, with a head-mounted display, the gaze)
// rests on the object, targetTime counts down from 2 s; at 0 the runner's task completion starts in
// a routine of this component, once. Leaving the object stops the count and sets it back to 2 s,
// so the next firing needs the pointer to leave and enter again. The runner stops every count when
// the training closes. Placed on scene objects by the content; no code adds it.
class GazeProg : public engine::Component,
                 public engine::IPointerExitHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IFocusHandler {
public:
    static constexpr float kDwellSeconds = 2.0f;

    float targetTime = kDwellSeconds;
    bool startTime = false;  // counting

    void Start() override;
    void Update() override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnFocusEnter() override;
    void OnFocusExit() override;

    // Stops a running count: targetTime back to 2 s.
    void StopCounting();
};

}  // namespace velmora
