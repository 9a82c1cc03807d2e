#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Rect.h"
#include "engine/text/Font.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a text is laid out in its box. The box is in pixels, origin bottom left, y up.
struct TextSettings {
    FontPtr font;      // null: Font::Default()
    FontPtr boldFont;  // for <b>; null: Font::DefaultBold(), or `font` when that is missing too
    float fontSize = 14.0f;
    Rect box;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;          // break lines at spaces (or inside a word too long) to fit box.width
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool richText = true;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};  // tags replace the colour; its alpha scales every glyph
    // Paged text: lines that fit box.height make a page and only `page` (from 1) is shown.
    bool paged = false;
    int page = 1;
};

struct TextGlyph {
    Rect rect;
    Rect uv;
    TexturePtr texture;
    Color color;
};

struct TextLine {
    std::string text;  // the visible characters, tags removed, without the spaces it was broken at
    float width = 0.0f;
    float baseline = 0.0f;  // y of the baseline; on another page than the shown one it is not placed
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;  // the shown page's inked glyphs
    std::vector<TextLine> lines;    // every line of every page
    float width = 0.0f;             // the widest line
    float height = 0.0f;            // all lines at the line height (one page's when paged)
    float lineHeight = 0.0f;
    int linesPerPage = 0;
    int pageCount = 1;
    int page = 1;  // the shown page after clamping

    // Appends one quad a glyph, clipped to clip when given.
    void AppendTo(DrawBatch2D& batch, const Rect* clip = nullptr) const;
};

TextLayout LayoutText(std::string_view text, const TextSettings& settings);

}  // namespace engine
