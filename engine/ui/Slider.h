#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between minValue and maxValue, set by pressing or dragging along the track from left
// to right. The fill rectangle's right anchor and the handle's anchors follow the value within
// their parents. The user's changes raise onValueChanged; SetValue from code is silent, so code
// that mirrors a state into the slider each frame does not trigger its own handler.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float value) { Set(value, false); }

    void OnEnable() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();
    RectTransform& Track() const;

    float value_ = 0.0f;
};

}  // namespace engine
