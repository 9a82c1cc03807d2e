/*
 * Binds a scenario to a screen button: the title and picture go to its widgets, and a click or
 * Press goes through OnButtonClick to the base class's load request. Each widget may be missing.
 */
#include "training/scenarios/ScenarioButtonControllerPC.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void ScenarioButtonControllerPC::Awake() {
    // A button assigned beforehand is kept.
    if (!button)
        button = GetComponent<engine::Button>();
}

void ScenarioButtonControllerPC::OnEnable() {
    Listen(true);
}

void ScenarioButtonControllerPC::OnDisable() {
    Listen(false);
}

void ScenarioButtonControllerPC::Listen(bool on) {
    engine::Button* target = button.Get();
    // listening_ keeps the listener registered at most once; without a button it stays false, so a
    // later enable can still register.
    if (!target || listening_ == on)
        return;
    if (on)
        target->onClick.AddListener({this, &ScenarioButtonControllerPC::OnButtonClick});
    else
        target->onClick.RemoveListener({this, &ScenarioButtonControllerPC::OnButtonClick});
    listening_ = on;
}

void ScenarioButtonControllerPC::SetScenario(const Scenario& bound) {
    // The base stores the scenario first, because the label reads its title from there.
    ScenarioButtonControllerBase::SetScenario(bound);
    if (engine::Text* text = label.Get())
        text->text = scenario.Title;
}

void ScenarioButtonControllerPC::SetButtonTexture(const engine::TexturePtr& texture) {
    if (engine::Image* image = icon.Get()) {
        image->sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f);
        image->color = {1.0f, 1.0f, 1.0f, 1.0f};  // the picture as it is, not tinted by the placeholder
    }
    if (engine::Text* text = label.Get())
        text->text = scenario.Title;
}

void ScenarioButtonControllerPC::OnButtonClick() {
    RequestScenarioLoad();
}

}  // namespace velmora
