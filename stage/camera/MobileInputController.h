#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

// An on-screen joystick: a knob dragged inside a background rectangle. While dragged, its point
// is the pointer's position relative to the background's centre divided per axis by half of
// (background size - knob size), shortened to length 1 when longer; the knob is drawn at that
// point times the free travel times `offset`. Releasing or ending the drag returns both to the
// centre. `Horizontal` and `Vertical` take the point once a frame, so both lie in -1..1 and
// together within the unit circle. A 2D UI component; the scene owns it and its rectangles.
class MobileInputController : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> Background;
    engine::Ref<engine::RectTransform> Knob;
    float offset = 1.0f;

    float Horizontal = 0.0f;
    float Vertical = 0.0f;

    const engine::Vector2& point() const { return point_; }

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void MoveTo(const engine::PointerEventData& eventData);
    void Recentre();

    engine::Vector2 point_{0.0f};
};

}  // namespace velmora
