/*
 * Creates sprites over a texture region and converts that region to texture coordinates and world
 * size.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        sprite->name = texture->name;
        if (rect.width <= 0.0f || rect.height <= 0.0f)
            rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    }
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // Zero or a negative value becomes 100, so worldSize does not divide by it.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

Rect Sprite::uvRect() const {
    if (!texture || texture->empty())
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width);
    const float h = static_cast<float>(texture->height);
    // A 64 x 32 rect at (128, 0) in a 256 x 256 texture gives (0.5, 0, 0.25, 0.125).
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Vector2 Sprite::worldSize() const {
    return rect.size() / pixelsPerUnit;
}

}  // namespace engine
