/*
 * Turns a string and its settings into positioned glyphs. LayoutText chooses the fonts, parses the
 * text into styled characters and hands them to a Layouter, which breaks them into index ranges,
 * picks the page and places glyphs for that page's lines. The ranges point into the character
 * vector, which the Layouter only borrows, so the vector has to outlive Run. AppendTo later copies
 * the finished glyphs into a draw batch as quads.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Newline is absent because BreakLines handles it before asking. The no-break space 0xa0 counts as
// well, so a line can break after it.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0;
}

std::string EncodeUtf8(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t i = begin; i < end; ++i)
        AppendUtf8(out, chars[i].codepoint);
    return out;
}

// Lays styled characters into lines and glyphs.
class Layouter {
public:
    Layouter(const TextSettings& settings, Font& regular, Font& bold)
        : settings_(settings), regular_(regular), bold_(bold) {}

    // Runs once per Layouter: ranges_ is filled here and not cleared first. Breaking has to come
    // before Paginate, which counts the ranges.
    TextLayout Run(const std::vector<StyledChar>& chars) {
        chars_ = &chars;
        BreakLines();
        TextLayout layout;
        const Font::VerticalMetrics metrics = regular_.Metrics(settings_.fontSize);
        layout.lineHeight = metrics.lineHeight() * settings_.lineSpacing;
        Paginate(layout);
        // Pages count from 1. With 7 lines, 3 to a page, page 3 gives first = 6 and last = min(7,
        // 9) = 7, a single line.
        const std::size_t first = static_cast<std::size_t>((layout.page - 1) * layout.linesPerPage);
        const std::size_t last = std::min(ranges_.size(), first + layout.linesPerPage);
        layout.height = static_cast<float>(last - first) * layout.lineHeight;
        const Rect& box = settings_.box;
        // The y of the text block's upper edge, with y pointing up. A block 40 high centred in a
        // box from 0 to 100 starts at 50 + 20 = 70.
        float top = box.yMax();
        if (settings_.vertical == VerticalAlignment::Middle)
            top = box.center().y + layout.height * 0.5f;
        else if (settings_.vertical == VerticalAlignment::Bottom)
            top = box.yMin() + layout.height;
        // Lines of other pages are visited too, so width and lines cover the whole text while
        // glyphs come from the shown page.
        for (std::size_t index = 0; index < ranges_.size(); ++index) {
            const Range& range = ranges_[index];
            TextLine line{EncodeUtf8(chars, range.begin, range.end), range.width, 0.0f};
            layout.width = std::max(layout.width, range.width);
            if (index >= first && index < last) {
                // The ascent is not scaled by lineSpacing, so extra spacing opens below a line and
                // the first line stays at the top edge.
                line.baseline = top - metrics.ascent - static_cast<float>(index - first) * layout.lineHeight;
                PlaceGlyphs(range, line.baseline, layout.glyphs);
            }
            layout.lines.push_back(std::move(line));
        }
        return layout;
    }

private:
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;  // one past the last shown character
        float width = 0.0f;
    };

    Font& FontOf(const StyledChar& c) const { return c.bold ? bold_ : regular_; }

    // Advance of character i after the character before it on the same line.
    float AdvanceOf(std::size_t i, std::size_t lineBegin) const {
        const StyledChar& c = (*chars_)[i];
        float advance = FontOf(c).Advance(c.codepoint, settings_.fontSize);
        // A kerning pair must come from one font, so a change of weight gets none. Neither does
        // the first character of a line, so an advance depends on where its line begins.
        if (i > lineBegin && (*chars_)[i - 1].bold == c.bold)
            advance += FontOf(c).Kerning((*chars_)[i - 1].codepoint, c.codepoint, settings_.fontSize);
        return advance;
    }

    // Moves end back past trailing spaces for the caller as well. A line of nothing but spaces
    // becomes empty with width 0.
    float MeasureWithoutTrailingSpaces(std::size_t begin, std::size_t& end) const {
        while (end > begin && IsSpace((*chars_)[end - 1].codepoint))
            --end;
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i)
            width += AdvanceOf(i, begin);
        return width;
    }

    void EndLine(std::size_t begin, std::size_t end) {
        Range range{begin, end, 0.0f};
        range.width = MeasureWithoutTrailingSpaces(begin, range.end);
        ranges_.push_back(range);
    }

    // Greedy breaking in one pass. There is at least one line, even for empty text, and a trailing
    // newline adds an empty last line.
    void BreakLines() {
        const std::vector<StyledChar>& chars = *chars_;
        const bool wrap = settings_.wrap && settings_.box.width > 0.0f;
        std::size_t begin = 0;
        std::size_t breakAt = 0;  // start of the word after the last space on this line, 0: none
        float width = 0.0f;
        std::size_t i = 0;
        while (i < chars.size()) {
            const char32_t c = chars[i].codepoint;
            if (c == '\n') {
                EndLine(begin, i);
                begin = ++i;
                breakAt = 0;
                width = 0.0f;
                continue;
            }
            const float advance = AdvanceOf(i, begin);
            // A space never starts a new line; it runs past the edge and is trimmed later. The
            // test i > begin leaves at least one character on a line, so a character wider than
            // the box cannot stall the loop.
            if (wrap && !IsSpace(c) && i > begin && width + advance > settings_.box.width) {
                // With advances of 10, no kerning and a box 45 wide, "ab cd" overflows at 'd' (40
                // + 10). breakAt is 3, so the line is "ab" after trimming and the next begins at
                // 'c'. Without a break point the word is split before character i.
                const std::size_t end = breakAt > begin ? breakAt : i;
                EndLine(begin, end);
                begin = end;
                breakAt = 0;
                width = 0.0f;
                // Measured afresh rather than subtracted, because the first character of the new
                // line loses its kerning.
                for (std::size_t k = begin; k < i; ++k)
                    width += AdvanceOf(k, begin);
                continue;  // measure this character again on the new line
            }
            width += advance;
            ++i;
            // Set only after the last space of a run, so the whole run stays at the end of the old
            // line and is trimmed there.
            if (IsSpace(c) && i < chars.size() && !IsSpace(chars[i].codepoint))
                breakAt = i;
        }
        EndLine(begin, chars.size());
    }

    void Paginate(TextLayout& layout) const {
        const int lineCount = static_cast<int>(ranges_.size());
        layout.linesPerPage = lineCount;
        layout.pageCount = 1;
        layout.page = 1;
        if (!settings_.paged || layout.lineHeight <= 0.0f)
            return;
        // The small addition keeps a line that fits but for rounding: 2.99995 lines count as 3. A
        // box lower than one line still shows one.
        layout.linesPerPage =
            std::max(1, static_cast<int>(std::floor(settings_.box.height / layout.lineHeight + 1e-4f)));
        // Division rounded up: 7 lines at 3 a page give (7 + 2) / 3 = 3 pages.
        layout.pageCount = std::max(1, (lineCount + layout.linesPerPage - 1) / layout.linesPerPage);
        layout.page = std::clamp(settings_.page, 1, layout.pageCount);
    }

    void PlaceGlyphs(const Range& range, float baseline, std::vector<TextGlyph>& out) const {
        const Rect& box = settings_.box;
        float pen = box.xMin();
        if (settings_.horizontal == HorizontalAlignment::Center)
            pen = box.center().x - range.width * 0.5f;
        else if (settings_.horizontal == HorizontalAlignment::Right)
            pen = box.xMax() - range.width;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const StyledChar& c = (*chars_)[i];
            const float advance = AdvanceOf(i, range.begin);
            // AdvanceOf returns kerning and advance as one sum. Kerning has to shift the pen
            // before this glyph is placed and the rest after it, so the two are separated here.
            const float kerning = advance - FontOf(c).Advance(c.codepoint, settings_.fontSize);
            pen += kerning;
            if (!IsSpace(c.codepoint)) {
                const Font::Glyph& glyph = FontOf(c).GetGlyph(c.codepoint, settings_.fontSize);
                // A glyph without a texture adds no quad, but the pen still moves on below.
                if (glyph.texture) {
                    Color color = c.color.value_or(settings_.color);
                    // A tag's alpha is multiplied by the settings' alpha, 0.5 and 0.5 giving 0.25.
                    // Untagged characters already use the settings' colour, so scaling them would
                    // apply its alpha twice.
                    if (c.color)
                        color.a *= settings_.color.a;
                    out.push_back(
                        {{pen + glyph.rect.x, baseline + glyph.rect.y, glyph.rect.width, glyph.rect.height},
                         glyph.uv,
                         glyph.texture,
                         color});
                }
            }
            pen += advance - kerning;
        }
    }

    const TextSettings& settings_;
    Font& regular_;
    Font& bold_;
    const std::vector<StyledChar>* chars_ = nullptr;
    std::vector<Range> ranges_;
};

}  // namespace

void TextLayout::AppendTo(DrawBatch2D& batch, const Rect* clip) const {
    for (const TextGlyph& glyph : glyphs) {
        DrawQuad2D quad;
        quad.rect = glyph.rect;
        quad.uv = glyph.uv;
        quad.texture = glyph.texture;
        quad.color = glyph.color;
        if (clip) {
            quad.clipped = true;
            quad.clipRect = *clip;
        }
        batch.quads.push_back(std::move(quad));
    }
}

TextLayout LayoutText(std::string_view text, const TextSettings& settings) {
    const FontPtr regular = settings.font ? settings.font : Font::Default();
    if (!regular)
        return {};
    FontPtr bold = settings.boldFont;
    // With a custom font but no bold one, bold text uses the custom font rather than the default
    // bold, which would mix typefaces.
    if (!bold)
        bold = settings.font ? settings.font : Font::DefaultBold();
    if (!bold)
        bold = regular;
    return Layouter(settings, *regular, *bold).Run(ParseRichText(text, settings.richText));
}

}  // namespace engine
