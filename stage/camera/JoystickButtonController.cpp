/*
 * Toggles the shared joystick flag on a click and keeps two icons in step with it. The click
 * handler does not touch the icons: it raises an event on the hub, and the handlers subscribed in
 * Listen switch them. OnEnable also sets the icons from the flag directly, since mode events
 * raised while the component was disabled did not reach it.
 */
#include "stage/camera/JoystickButtonController.h"

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"

namespace velmora {

void JoystickButtonController::OnEnable() {
    Listen(true);
    const VelmoraManager* state = VelmoraManager::Instance();
    // With no manager the touch state is shown, as if the flag were off.
    if (state && state->isJoystickEnabled()) {
        OnJoystickMode();
    } else {
        OnTouchMode();
    }
}

void JoystickButtonController::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void JoystickButtonController::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnJoyStickMode.Subscribe({this, &JoystickButtonController::OnJoystickMode}, on);
    hub->OnTouchMode.Subscribe({this, &JoystickButtonController::OnTouchMode}, on);
}

void JoystickButtonController::OnJoystickMode() {
    if (joystickOn)
        joystickOn->SetActive(true);
    if (joystickOff)
        joystickOff->SetActive(false);
}

void JoystickButtonController::OnTouchMode() {
    if (joystickOn)
        joystickOn->SetActive(false);
    if (joystickOff)
        joystickOff->SetActive(true);
}

void JoystickButtonController::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    engine::Device::Vibrate();
    VelmoraManager* state = VelmoraManager::Instance();
    if (!state)
        return;
    // The flag flips before the event is raised, so the branch below tests the new value: from
    // off, it becomes on and the joystick event goes out.
    state->SetJoystickEnabled(!state->isJoystickEnabled());
    if (const EventManager* hub = EventManager::Instance()) {
        if (state->isJoystickEnabled()) {
            hub->OnJoyStickInvoke();
        } else {
            hub->OnTouchInvoke();
        }
    }
}

}  // namespace velmora
