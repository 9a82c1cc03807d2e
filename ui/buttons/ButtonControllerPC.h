#pragma once

#include "engine/scene/Ref.h"
#include "ui/buttons/ButtonControllerBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace velmora {

// The desktop variant of the space button on an ordinary UI button: a click asks the command
// director to load the bound space; the space's texture becomes the icon. It takes its own button
// at creation and listens to its click while enabled.
class ButtonControllerPC : public ButtonControllerBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Binds a SpawnableSpace; refuses a SpawnableObject with an engine error line.
    void SetSpawnable(SpawnableBase* spawnable) override;
    // A sprite of the whole texture (pivot at the centre, 100 pixels per unit) on the icon.
    void ApplyTextures(const engine::TexturePtr& texture) override;
    void OnButtonClick();
};

}  // namespace velmora
