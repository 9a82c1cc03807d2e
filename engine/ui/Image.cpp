/*
 * Turns sprites and textures into one quad per graphic, and gives the layout system a sprite's
 * natural size. NativeSize feeds both the preferred sizes and SetNativeSize, while aspect fitting
 * changes the drawn quad and leaves the RectTransform as it is.
 */
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The sprite's proportions inside the rectangle, the spare length split by the pivot.
Rect PreserveAspect(Rect rect, const Vector2& spriteSize, const Vector2& pivot) {
    // Keeps the divisions below away from zero lengths.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    // A sprite wider in proportion than the rectangle keeps the full width: 200 by 100 in a square
    // of 100 becomes 50 high, and a pivot of 0.5 moves it by 25.
    if (spriteRatio > rectRatio) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

}  // namespace

Vector2 Image::NativeSize() const {
    // Zero counts as a given size in layout, unlike a negative one.
    if (!sprite)
        return Vector2(0.0f);
    // A sprite 64 pixels wide at 50 pixels per unit measures 128.
    return sprite->rect.size() * (100.0f / sprite->pixelsPerUnit);
}

void Image::SetNativeSize() {
    if (!sprite)
        return;
    RectTransform& rect = rectTransform();
    // Joins the anchors first, because the size delta is added to the distance between them.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(NativeSize());
}

float Image::preferredWidth() const {
    return NativeSize().x;
}

float Image::preferredHeight() const {
    return NativeSize().y;
}

void Image::AppendQuads(std::vector<DrawQuad2D>& quads) {
    DrawQuad2D quad;
    quad.rect = rectTransform().rect();
    quad.color = color;
    if (sprite) {
        quad.texture = sprite->texture;
        quad.uv = sprite->uvRect();
        if (preserveAspect)
            quad.rect = PreserveAspect(quad.rect, sprite->rect.size(), rectTransform().pivot());
    }
    quads.push_back(std::move(quad));
}

void RawImage::AppendQuads(std::vector<DrawQuad2D>& quads) {
    DrawQuad2D quad;
    quad.rect = rectTransform().rect();
    quad.uv = uvRect;
    quad.texture = texture;
    quad.color = color;
    quads.push_back(std::move(quad));
}

}  // namespace engine
