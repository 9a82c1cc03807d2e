#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velmora {

// The child of a project-view button that shows its icon sprite.
inline constexpr const char* kButtonIconChild = "Icon";

// Gives a button's icon the sprite: the image of its "Icon" child, or its own face when it has
// no such child. Nothing for a missing button.
inline void SetButtonIcon(const engine::Ref<engine::Button>& button, const engine::SpritePtr& sprite) {
    if (!button)
        return;
    engine::SceneObject& object = button->gameObject();
    engine::SceneObject* child = object.Find(kButtonIconChild);
    if (auto* icon = (child ? *child : object).GetComponent<engine::Image>())
        icon->sprite = sprite;
}

}  // namespace velmora
