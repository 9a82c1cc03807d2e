#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a two-sided quad in the object's XY plane, sized by the sprite's pixels per
// unit and placed by its pivot, tinted by color, blended in the transparent queue.
class SpriteRenderer : public GeneratedRenderer {
public:
    SpriteRenderer();

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;
    const MeshPtr& mesh() { return Refresh(); }

private:
    const MeshPtr& Refresh();

    SpritePtr sprite_;
    MeshPtr mesh_;
    MaterialPtr material_;
    Sprite built_;  // what mesh_ was built from
    Color builtColor_;
};

}  // namespace engine
