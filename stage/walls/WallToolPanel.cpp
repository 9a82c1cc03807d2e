/*
 * Passes the draw, place and clear controls on to the WallManager singleton and shows or hides the
 * panel as the view mode changes. The mode events are listened to only while the component is
 * enabled, whereas the controls stay bound from Start to OnDestroy.
 */
#include "stage/walls/WallToolPanel.h"

#include "core/events/EventManager.h"
#include "stage/walls/WallManager.h"

namespace velmora {

void WallToolPanel::Start() {
    Bind(true);
}

void WallToolPanel::OnEnable() {
    Listen(true);
}

void WallToolPanel::OnDisable() {
    Listen(false);
}

void WallToolPanel::OnDestroy() {
    Bind(false);
}

// A member delegate does not keep this object alive: Listen(false) runs before it goes.
void WallToolPanel::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnFreeLookMode.Subscribe({this, &WallToolPanel::OnFreeLookMode}, on);
    hub->OnOrbitMode.Subscribe({this, &WallToolPanel::OnOtherMode}, on);
    hub->OnARMode.Subscribe({this, &WallToolPanel::OnOtherMode}, on);
}

// Likewise for the controls' listeners, removed in OnDestroy.
void WallToolPanel::Bind(bool on) {
    const auto bind = [on](auto& event, const auto& listener) {
        if (on)
            event.AddListener(listener);
        else
            event.RemoveListener(listener);
    };
    if (drawToggle)
        bind(drawToggle->onValueChanged, engine::Delegate<void(bool)>{this, &WallToolPanel::OnDrawToggled});
    if (placeButton)
        bind(placeButton->onClick, engine::Delegate<void()>{this, &WallToolPanel::OnPlace});
    if (clearButton)
        bind(clearButton->onClick, engine::Delegate<void()>{this, &WallToolPanel::OnClear});
}

void WallToolPanel::OnFreeLookMode() {
    if (panel)
        panel->SetActive(true);
}

void WallToolPanel::OnOtherMode() {
    // The toggle's change event runs OnDrawToggled(false), which finishes the drawing and discards
    // the unfinished wall before the panel hides.
    if (drawToggle && drawToggle->isOn())
        drawToggle->SetIsOn(false);
    if (panel)
        panel->SetActive(false);
}

void WallToolPanel::OnDrawToggled(bool on) {
    if (WallManager* tool = WallManager::Instance())
        tool->SetCanCreateWall(on);
}

// The tool ignores a placement while drawing is off, so the button needs no check of the toggle.
void WallToolPanel::OnPlace() {
    if (WallManager* tool = WallManager::Instance())
        tool->OnCreateWallMarker();
}

void WallToolPanel::OnClear() {
    if (WallManager* tool = WallManager::Instance())
        tool->ClearWall();
    // ClearWall has already stopped drawing, so the toggle is only brought in line; notifying
    // would run the finishing step again.
    if (drawToggle)
        drawToggle->SetIsOnWithoutNotify(false);
}

}  // namespace velmora
