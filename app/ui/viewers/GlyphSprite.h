#pragma once

#include "engine/render/Sprite.h"
#include "ui/style/Icon.h"

namespace velmora::app {

// A sprite of one glyph of the icon font, drawn at twice the icon size so it stays sharp; none
// without the font. For the buttons and pictures whose icon a view swaps at run time.
engine::SpritePtr GlyphSprite(Icon icon);

}  // namespace velmora::app
