#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace velmora {

// The marker tool's controls in free look: a draw toggle (start and finish drawing), a place
// button and a clear button on a panel that shows when free look starts and hides in orbit and AR
// mode, finishing a drawing still under way. The clear button also turns the toggle off, since
// clearing stops drawing. It sits on an object that stays active; the panel is its own object.
// The controls are bound at start (the scene sets them after adding the component) and unbound
// when it goes.
class WallToolPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Toggle> drawToggle;
    engine::Ref<engine::Button> placeButton;
    engine::Ref<engine::Button> clearButton;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void Bind(bool on);
    void OnFreeLookMode();
    void OnOtherMode();
    void OnDrawToggled(bool on);
    void OnPlace();
    void OnClear();
};

}  // namespace velmora
