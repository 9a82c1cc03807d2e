#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"
#include "ui/buttons/ButtonControllerBase.h"
#include "ui/buttons/GazeButton.h"

namespace velmora {

// A 3D button in the scene that loads its space: gaze (or the mouse over its collider without a
// head-mounted display) shows its outline, fading in over time, and moves it toward the camera; a
// click plays the select sound and 0.2 s later deselects every space button of the target registry,
// selects this one and asks the command director to load the bound space. A second click within
// those 0.2 s is ignored. With `isEnabled` false it keeps a grey, disabled look and forgets its
// outline, so focus and clicks change no outline.
//
// Its fields and the gaze behaviour it shares with the catalogue button are in GazeButton; what is
// its own is the space binding, the click guard, the outline kept on focus exit while selected
// (`onoff`), the deselection of the other space buttons and the mouse callbacks. Its OnSelect is
// not raised.
class ButtonController : public ButtonControllerBase, public GazeButton, public engine::IMouseHandler {
public:
    bool isClickEventEnabled = true;

    void Start() override { GazeButton::Start(); }
    void Update() override { GazeButton::Update(); }
    void OnEnable() override;
    void OnDisable() override;

    // Binds a SpawnableSpace; refuses a SpawnableObject with an engine error line.
    void SetSpawnable(SpawnableBase* spawnable) override;
    // The texture goes into the icon material's "_EmissionMap" and "_MainTex".
    void ApplyTextures(const engine::TexturePtr& texture) override { GazeButton::ApplyTextures(texture); }
    void OnInputClicked() override;
    void OnSelectEvent() override;
    void SelectButton();
    void SetSelectedState();
    void LoseSelection();
    void SetOtherButtonUnselected();

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

protected:
    engine::Component& AsComponent() override { return *this; }
    bool KeepsOutlineOnFocusExit() const override { return onoff; }
};

}  // namespace velmora
