#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture drawn as a flat picture, by sprite renderers in the world and by UI
// images. The rect is in texture pixels with the origin at the image's bottom left; the pivot
// is the point of the rect (0..1 on each axis) that sits at the owner's origin.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // A sprite over the given rect of the texture, or the whole texture when the rect is empty.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    // The rect in texture coordinates (0..1, origin bottom left); the unit rect without a texture.
    Rect uvRect() const;
    // Size in world units: rect size / pixelsPerUnit.
    Vector2 worldSize() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
