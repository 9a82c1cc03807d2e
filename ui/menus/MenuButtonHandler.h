#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "ui/menus/ButtonFunctionality.h"

namespace engine {
class Image;
}  // namespace engine

namespace velmora {

// One button of the interaction menu (move, rotate, delete, back, replace). A press first closes
// every furniture menu through the command director and clears the selection of every interaction
// button of the current widget set's menu manager, plays the click, then acts on the playspace's
// active furniture by `function`. Pointer handlers act only without a head-mounted display; with
// one the gaze input calls the focus operations and ButtonSelected itself.
//
// Lives on a button object of the menu; the menu manager lists it in InteractionButtons. A press
// with no active furniture changes nothing beyond the common steps (move and rotate still mark the
// button selected).
class MenuButtonHandler : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IFocusHandler {
public:
    std::int32_t id = 0;  // compared with received button actions
    engine::Ref<engine::Image> buttonImage;
    bool focus = false;                // the pointer or the gaze is on the button
    engine::UIEvent<> OnSelectEvents;  // scene listeners; the system never raises it
    ButtonFunctionality function = ButtonFunctionality::MOVE_FUNCTION;
    bool selectedStatus = false;               // set by a press of move, rotate or replace
    engine::Vector3 Offset{0.0f, 0.5f, 1.5f};  // nothing reads it

    void ButtonSelected();
    // Closes every menu through the director and clears every interaction button's selection.
    void SetOtherButtonUnselected();
    void ResetButtonState() { selectedStatus = false; }

    void OnFocusEnter() override { focus = true; }
    void OnFocusExit() override { focus = false; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace velmora
