/*
 * Produces the glyph quads of a label and its preferred sizes. Drawing goes through layout(),
 * which keeps the last result with the text and settings it was made from and lays out again only
 * when one of them differs. The preferred sizes run separate layouts on each call and leave that
 * kept result alone.
 */
#include "engine/ui/Text.h"

#include <limits>

namespace engine {
namespace {

// TextAnchor counts row by row, three columns each: MiddleRight is 5, so the column is 5 % 3 = 2
// (right) and the row 5 / 3 = 1 (middle). Reordering the enum breaks both functions.
HorizontalAlignment Horizontal(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    return column == 0 ? HorizontalAlignment::Left
                       : (column == 1 ? HorizontalAlignment::Center : HorizontalAlignment::Right);
}

VerticalAlignment Vertical(TextAnchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    return row == 0 ? VerticalAlignment::Top
                    : (row == 1 ? VerticalAlignment::Middle : VerticalAlignment::Bottom);
}

// A setting left out of this comparison could change without causing a new layout.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.boldFont == b.boldFont && a.fontSize == b.fontSize && a.box == b.box &&
           a.horizontal == b.horizontal && a.vertical == b.vertical && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.color == b.color &&
           a.paged == b.paged && a.page == b.page;
}

}  // namespace

TextSettings Text::Settings(const Rect& box) const {
    TextSettings settings;
    settings.font = font;
    settings.fontSize = fontSize;
    settings.box = box;
    settings.horizontal = Horizontal(alignment);
    settings.vertical = Vertical(alignment);
    settings.wrap = wrap;
    settings.richText = richText;
    settings.lineSpacing = lineSpacing;
    settings.color = color;
    settings.paged = paged;
    settings.page = pageToDisplay;
    return settings;
}

const TextLayout& Text::layout() {
    const TextSettings settings = Settings(rectTransform().rect());
    // laidOut_ forces the first layout, even when text and settings equal the defaults.
    if (!laidOut_ || text != laidOutText_ || !SameSettings(settings, laidOutSettings_)) {
        layout_ = LayoutText(text, settings);
        laidOutText_ = text;
        laidOutSettings_ = settings;
        laidOut_ = true;
    }
    return layout_;
}

void Text::AppendQuads(std::vector<DrawQuad2D>& quads) {
    for (const TextGlyph& glyph : layout().glyphs) {
        DrawQuad2D quad;
        quad.rect = glyph.rect;
        quad.uv = glyph.uv;
        quad.texture = glyph.texture;
        quad.color = glyph.color;
        quads.push_back(std::move(quad));
    }
}

float Text::preferredWidth() const {
    TextSettings settings = Settings({0.0f, 0.0f, std::numeric_limits<float>::max(), 0.0f});
    settings.wrap = false;
    settings.paged = false;
    return LayoutText(text, settings).width;
}

float Text::preferredHeight() const {
    TextSettings settings = Settings({0.0f, 0.0f, rectTransform().rect().width, 0.0f});
    // Paging is off because it would pick lines by the box height, which is 0 here.
    settings.paged = false;
    return LayoutText(text, settings).height;
}

}  // namespace engine
