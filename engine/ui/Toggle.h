#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Switches on and off when clicked; onValueChanged follows every change of isOn, by click or by
// SetIsOn, but not SetIsOnWithoutNotify. The graphic (a check mark) is enabled while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { ShowGraphic(); }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace engine
