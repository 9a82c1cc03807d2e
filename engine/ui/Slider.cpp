/*
 * Converts pointer positions on the track into a value, and the value into anchor positions. A
 * press or drag goes through SetFromPointer to Set, which limits and stores the value, moves the
 * visuals and then raises the event. SetValue takes the same way without the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace engine {

// Works for a reversed range too: with minValue 10, maxValue 0 and value 7 it gives -3 / -10 =
// 0.3. An empty range gives 0 instead of a division by zero.
float Slider::normalizedValue() const {
    if (maxValue == minValue)
        return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // NaN compares false with both limits, so clamp could not catch it; it becomes the low end.
    float next = std::clamp(std::isnan(value) ? low : value, low, high);
    if (wholeNumbers)
        next = std::round(next);
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

// The rectangle the value is measured along: the handle's or the fill's parent, else the own.
RectTransform& Slider::Track() const {
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (RectTransform* rect = part.Get(); rect && rect->parentRect())
            return *rect->parentRect();
    }
    return RectTransform::Of(gameObject());
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const RectTransform& track = Track();
    Vector2 local;
    if (!track.ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local))
        return;
    const Rect r = track.rect();
    if (r.width <= 0.0f)
        return;
    // With r.x = -100, width 200 and local.x = 50, t is 0.75; on a range of 0 to 10 that asks Set
    // for 7.5.
    const float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    Set(minValue + (maxValue - minValue) * t, true);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0.0f, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The value follows the pointer from the first pixel.
    eventData.useDragThreshold = false;
}

}  // namespace engine
