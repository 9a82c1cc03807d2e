#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

// The toggle between joystick and touch navigation. A click vibrates once, flips
// VelmoraManager's joystick flag and raises OnJoyStickMode or OnTouchMode; the two icons follow
// those events. A 2D UI component; the scene owns it and its icons.
class JoystickButtonController : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::SceneObject> joystickOn;
    engine::Ref<engine::SceneObject> joystickOff;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void OnJoystickMode();
    void OnTouchMode();

private:
    void Listen(bool on);
};

}  // namespace velmora
