/*
 * Cuts an icon's glyph out of the icon font's texture and wraps it as a sprite. Without the font
 * or the glyph's texture the result is null, so callers must cope with an empty sprite.
 */
#include "app/ui/viewers/GlyphSprite.h"

#include "ui/style/TypeScale.h"

namespace velmora::app {

namespace {

constexpr float kIconPixels = 2 * TypeScale::kIcon;

}  // namespace

engine::SpritePtr GlyphSprite(Icon icon) {
    const engine::FontPtr& font = IconFont::Get();
    if (!font)
        return nullptr;
    const engine::Font::Glyph& glyph = font->GetGlyph(static_cast<char32_t>(icon), kIconPixels);
    if (!glyph.texture)
        return nullptr;
    const float width = static_cast<float>(glyph.texture->width);
    const float height = static_cast<float>(glyph.texture->height);
    // The glyph's uv values are fractions of the texture, while the sprite takes pixels: uv.x 0.25
    // on a texture 512 wide gives 128.
    const engine::Rect pixels{glyph.uv.x * width, glyph.uv.y * height, glyph.uv.width * width,
                              glyph.uv.height * height};
    return engine::Sprite::Create(glyph.texture, pixels);
}

}  // namespace velmora::app
