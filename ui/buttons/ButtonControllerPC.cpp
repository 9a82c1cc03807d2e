/*
 * Connects a UI button to its bound space: clicks become load requests and announced textures
 * become the icon. The click listener follows enabling and disabling, while the texture
 * subscription lasts until rebinding or destruction.
 */
#include "ui/buttons/ButtonControllerPC.h"

#include "collaboration/NetworkDirector.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velmora {

void ButtonControllerPC::Awake() {
    // A button assigned beforehand is kept.
    if (!button)
        button = GetComponent<engine::Button>();
}

// These replace the base's steps: the texture event is subscribed only when Space is set.
void ButtonControllerPC::OnEnable() {
    if (button)
        button->onClick.AddListener({this, &ButtonControllerPC::OnButtonClick});
}

void ButtonControllerPC::OnDisable() {
    if (button)
        button->onClick.RemoveListener({this, &ButtonControllerPC::OnButtonClick});
}

void ButtonControllerPC::SetSpawnable(SpawnableBase* spawnable) {
    if (auto* bound = dynamic_cast<SpawnableSpace*>(spawnable)) {
        SetSpace(bound);
        return;
    }
    if (spawnable)
        engine::Log::Error("ButtonControllerPC only supports Space type.");
}

void ButtonControllerPC::ApplyTextures(const engine::TexturePtr& texture) {
    // A null texture clears the icon instead of leaving the previous space's picture.
    if (icon)
        icon->sprite = texture ? engine::Sprite::Create(texture) : nullptr;
}

void ButtonControllerPC::OnButtonClick() {
    // An unbound button ignores clicks. There is no click guard here, so each click on a bound one
    // sends its own request.
    if (!space)
        return;
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->LoadSpace(space->Id(), "");
}

}  // namespace velmora
