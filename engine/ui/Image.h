#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// A sprite (or, without one, a plain rectangle) tinted by the colour. With preserveAspect the
// sprite keeps its proportions inside the rectangle, placed by the pivot. Its preferred layout
// size is the sprite's size at 100 pixels per unit.
class Image : public Graphic, public ILayoutElement {
public:
    SpritePtr sprite;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    void AppendQuads(std::vector<DrawQuad2D>& quads) override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    Vector2 NativeSize() const;
};

// A texture drawn over the rectangle, showing the part of it given by uvRect.
class RawImage : public Graphic {
public:
    TexturePtr texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void AppendQuads(std::vector<DrawQuad2D>& quads) override;
};

}  // namespace engine
