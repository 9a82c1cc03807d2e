/*
 * Turns pointer events into a stick vector and a knob position. Press and drag share MoveTo,
 * release and drag end share Recentre, and both store the result in point_. Update copies that to
 * the public axes, so these change once a frame however many events arrive.
 */
#include "stage/camera/MobileInputController.h"

#include "engine/ui/PointerEventData.h"

namespace velmora {

void MobileInputController::Update() {
    Horizontal = point_.x;
    Vertical = point_.y;
}

void MobileInputController::OnPointerDown(engine::PointerEventData& eventData) {
    MoveTo(eventData);
}

void MobileInputController::OnDrag(engine::PointerEventData& eventData) {
    MoveTo(eventData);
}

void MobileInputController::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    Recentre();
}

void MobileInputController::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    Recentre();
}

void MobileInputController::MoveTo(const engine::PointerEventData& eventData) {
    if (!Background || !Knob)
        return;
    engine::Vector2 local;
    // A failed conversion keeps the previous point and knob position.
    if (!Background->ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local))
        return;
    const engine::Vector2 travel = (Background->size() - Knob->size()) * 0.5f;
    // A knob as large as its background has no travel, and the division below would be by zero.
    if (travel.x <= 0.0f || travel.y <= 0.0f)
        return;
    // With a travel of 50, a pointer 25 right of centre gives 0.5, and one 100 right gives 2,
    // shortened to 1.
    engine::Vector2 p = (local - Background->rect().center()) / travel;
    if (glm::length(p) > 1.0f)
        p = glm::normalize(p);
    point_ = p;
    Knob->SetAnchoredPosition(point_ * travel * offset);
}

void MobileInputController::Recentre() {
    point_ = engine::Vector2(0.0f);
    if (Knob)
        Knob->SetAnchoredPosition(engine::Vector2(0.0f));
}

}  // namespace velmora
