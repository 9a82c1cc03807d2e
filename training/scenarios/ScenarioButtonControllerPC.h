#pragma once

#include "engine/scene/Ref.h"
#include "training/scenarios/ScenarioButtonControllerBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace velmora {

// The screen scenario button: a picture and the scenario's title on a UI button whose click asks
// the director to load the scenario's space with the title. It takes the button on its own object
// at creation and listens to its clicks while enabled.
class ScenarioButtonControllerPC : public ScenarioButtonControllerBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The title shows from the binding on, so a button whose picture is missing still says what
    // it starts.
    void SetScenario(const Scenario& bound) override;
    void LoseSelection() override {}
    // A sprite of the whole texture (pivot at the centre, 100 pixels per unit) on the icon; the
    // label shows the title.
    void SetButtonTexture(const engine::TexturePtr& texture) override;
    void Press() override { OnButtonClick(); }
    void OnButtonClick();

private:
    void Listen(bool on);
    bool listening_ = false;
};

}  // namespace velmora
