#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "training/scenarios/ScenarioButtonControllerBase.h"
#include "ui/buttons/GazeButton.h"

namespace engine {
class TimelinePlayer;
}  // namespace engine

namespace velmora {

// The 3D scenario button of head-mounted mode. It looks and reacts like the space button (the
// shared GazeButton: outline fading in on gaze, approach towards the camera, select sound, 0.2 s
// delay), plays its click animation on selection, selects the space button of its own space among
// the project's space buttons, asks the director to load its space with the scenario's title and
// raises OnSelect. Without a head-mounted display the mouse over its collider stands for the gaze.
class ScenarioButtonControllerXR : public ScenarioButtonControllerBase,
                                   public GazeButton,
                                   public engine::IMouseHandler {
public:
    bool isClickEventEnabled = true;
    engine::Ref<engine::TimelinePlayer> clickAnimation;

    void Start() override;
    void Update() override { GazeButton::Update(); }

    void LoseSelection() override;
    // The icon's material takes the texture as its main texture.
    void SetButtonTexture(const engine::TexturePtr& texture) override;
    void Press() override;

    void OnInputClicked() override;
    void OnSelectEvent() override;
    void SelectButton();
    void SetSelectedState();
    void SetOtherButtonUnselected();

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

protected:
    engine::Component& AsComponent() override { return *this; }
    bool KeepsOutlineOnFocusExit() const override { return onoff; }
    void OnLooksTaken() override;
    void AfterSelectEvent() override { OnSelect.Invoke(); }
};

}  // namespace velmora
