/*
 * Lays out short strings and checks the lines, glyph positions, colours, pages and atlas pixels
 * that result. Expected sizes are mostly measured with the same default font through Width or the
 * font's metrics, so the cases hold whatever the exact size of its letters. Box supplies the
 * settings most tests start from, and each test changes just the fields it is about. Coordinates
 * have y pointing up, so a later line has a smaller baseline.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/text/RichText.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, which is why the tests can
        // use both fonts without checking for null.
        ASSERT_NE(Font::Default(), nullptr) << "DejaVu Sans missing (fonts-dejavu-core)";
        ASSERT_NE(Font::DefaultBold(), nullptr);
    }

    static float Width(std::string_view text, float size = 20.0f) {
        TextSettings settings;
        settings.fontSize = size;
        // Without wrapping the text is measured as one line, so the default box cannot cut the
        // width short.
        settings.wrap = false;
        return LayoutText(text, settings).width;
    }

    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines)
            lines.push_back(line.text);
        return lines;
    }

    static TextSettings Box(float width, float height = 500.0f) {
        TextSettings settings;
        settings.fontSize = 20.0f;
        settings.box = {10.0f, 20.0f, width, height};
        return settings;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanTheBox) {
    using LineList = std::vector<std::string>;
    // The first two cases lie one unit either side of this width: with one more, "alpha beta"
    // shares a line; with one less, "beta" moves down and "gamma" no longer fits beside it.
    const float pair = Width("alpha beta");
    struct Case {
        std::string text;
        float width;
        LineList expected;
    } cases[] = {
        {"alpha beta gamma", pair + 1.0f, {"alpha beta", "gamma"}},
        {"alpha beta gamma", pair - 1.0f, {"alpha", "beta", "gamma"}},
        {"alpha   beta", Width("alpha") + 2.0f, {"alpha", "beta"}},  // spaces at the break vanish
        {"alpha\nbeta gamma", 1000.0f, {"alpha", "beta gamma"}},
        {"alpha\n\nbeta", 1000.0f, {"alpha", "", "beta"}},
        {"abcdefghij", Width("abcd") + 1.0f, {"abcd", "efgh", "ij"}},  // no space: broken inside
        {"", 100.0f, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(LayoutText(c.text, Box(c.width))), c.expected);
    }
    // The same width that gave three lines above must now give a single one, running past the box.
    TextSettings noWrap = Box(pair - 1.0f);
    noWrap.wrap = false;
    EXPECT_EQ(Lines(LayoutText("alpha beta gamma", noWrap)), LineList{"alpha beta gamma"});
}

TEST_F(TextLayoutTest, LineWidthsLeaveOutTrailingSpacesAndNoLineExceedsTheBox) {
    const TextLayout layout = LayoutText("one two three four five six seven", Box(Width("three four")));
    // Guards the loop below: with the text on one or two lines there would be too few breaks to
    // prove anything.
    ASSERT_GT(layout.lines.size(), 2u);
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, Width("three four") + 0.01f) << line.text;
        // The line's text has no space at its end, so measuring it afresh gives a larger or
        // smaller number if the layout counted the space it broke at.
        EXPECT_FLOAT_EQ(line.width, Width(line.text)) << line.text;
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    // The box spans x 100 to 500 and y 50 to 350. Center therefore works from x 300 and Middle
    // from y 200. A baseline is the top of the line minus the ascent: the top is 350 for Top, 200
    // plus half a line for Middle, and 50 plus a whole line for Bottom.
    const Rect box{100.0f, 50.0f, 400.0f, 300.0f};
    const float width = Width("Hi");
    const Font::VerticalMetrics metrics = Font::Default()->Metrics(20.0f);
    const float lineHeight = metrics.lineHeight();
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float lineLeft;
        float baseline;
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 100.0f, 350.0f - metrics.ascent},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 300.0f - width / 2,
         200.0f + lineHeight / 2 - metrics.ascent},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 500.0f - width,
         50.0f + lineHeight - metrics.ascent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.horizontal));
        TextSettings settings;
        settings.fontSize = 20.0f;
        settings.box = box;
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        const TextLayout layout = LayoutText("Hi", settings);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].baseline, c.baseline, 0.01f);
        // The first glyph's ink starts at the line's left plus the glyph's own bearing.
        const Font::Glyph glyph = Font::Default()->GetGlyph('H', 20.0f);
        ASSERT_FALSE(layout.glyphs.empty());
        // A glyph's rectangle is relative to the pen position on the baseline, so both offsets are
        // added to the line's origin before comparing.
        EXPECT_NEAR(layout.glyphs[0].rect.x, c.lineLeft + glyph.rect.x, 0.01f);
        EXPECT_NEAR(layout.glyphs[0].rect.y, c.baseline + glyph.rect.y, 0.01f);
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    TextSettings settings = Box(1000.0f);
    settings.lineSpacing = 1.5f;
    const TextLayout layout = LayoutText("a\nb", settings);
    ASSERT_EQ(layout.lines.size(), 2u);
    // First minus second is positive because the first line is higher up. One line height times
    // 1.5 is the whole gap, not extra space on top of a normal one.
    EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline,
                Font::Default()->Metrics(20.0f).lineHeight() * 1.5f, 0.01f);
}

TEST_F(TextLayoutTest, RichTextTagsStyleTheTextAndUnknownOnesStayVisible) {
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    // Closing an inner colour brings back the outer one, so "c" in the nested case is red again.
    // In "<<b>b>" the middle "<b>" is taken as a tag, and the "<" and "b>" left over join to show
    // "<b>", which is not parsed a second time.
    struct Case {
        std::string text;
        std::string shown;
        std::vector<Color> colors;  // per inked glyph
    } cases[] = {
        {"<color=#FF0000>ab</color>c", "abc", {red, red, {1, 1, 1, 0.5f}}},
        {"<color=red>a<color=#00FF00>b</color>c</color>", "abc", {red, green, red}},
        {"<color=#00FF0080>a", "a", {{0, 1, 0, 128 / 255.0f * 0.5f}}},  // left open: to the end
        {"<i>a</i>", "<i>a</i>", {}},
        {"a</b>", "a</b>", {}},
        {"<color=#GG0000>a</color>", "<color=#GG0000>a</color>", {}},
        {"<color=nosuch>a", "<color=nosuch>a", {}},
        {"a < b > c", "a < b > c", {}},
        {"<<b>b>", "<b>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings settings = Box(1000.0f);
        // Half-transparent white, so the cases can tell a tag's alpha from the alpha of the
        // settings.
        settings.color = {1, 1, 1, 0.5f};
        const TextLayout layout = LayoutText(c.text, settings);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.lines[0].text, c.shown);
        // An empty colour list means that only the shown text matters, as in the cases whose tags
        // are left as they are.
        if (c.colors.empty())
            continue;
        // Fatal on purpose of the loop below, which indexes both lists with one counter.
        ASSERT_EQ(layout.glyphs.size(), c.colors.size());
        for (std::size_t i = 0; i < c.colors.size(); ++i) {
            EXPECT_NEAR(layout.glyphs[i].color.r, c.colors[i].r, 1e-3f);
            EXPECT_NEAR(layout.glyphs[i].color.g, c.colors[i].g, 1e-3f);
            // A tag's alpha is multiplied by that of the settings. An expected alpha of 1 thus
            // stands for 1 * 0.5, while the case with 80 in hex already holds its product: 128 /
            // 255 * 0.5, about 0.25.
            EXPECT_NEAR(layout.glyphs[i].color.a, c.colors[i].a == 1 ? 0.5f : c.colors[i].a, 1e-3f);
        }
    }
}

TEST_F(TextLayoutTest, BoldUsesTheBoldFontAndPlainTextShowsTags) {
    const TextLayout layout = LayoutText("<b>W</b>W", Box(1000.0f));
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.lines[0].text, "WW");
    // Each font has atlas pages of its own, so the texture tells which font a glyph came from.
    EXPECT_EQ(layout.glyphs[0].texture, Font::DefaultBold()->pages().front());
    EXPECT_EQ(layout.glyphs[1].texture, Font::Default()->pages().front());
    EXPECT_GT(layout.width, 2 * Width("W"));  // bold W is wider

    TextSettings plain = Box(1000.0f);
    plain.richText = false;
    EXPECT_EQ(LayoutText("<b>W</b>", plain).lines[0].text, "<b>W</b>");
}

TEST_F(TextLayoutTest, PagedTextShowsOnePageOfTheLinesThatFitTheBox) {
    const float lineHeight = Font::Default()->Metrics(20.0f).lineHeight();
    const std::string text = "l1\nl2\nl3\nl4\nl5";
    // A box of 2.5 line heights holds two whole lines, so five lines make pages of 2, 2 and 1.
    // Page numbers start at 1, and a number out of range is brought to the nearest page: 9 shows 3
    // and 0 shows 1.
    struct Case {
        int asked;
        int shown;
        std::vector<std::string> inked;  // lines with glyphs placed
    } cases[] = {
        {1, 1, {"l1", "l2"}}, {2, 2, {"l3", "l4"}}, {3, 3, {"l5"}}, {9, 3, {"l5"}}, {0, 1, {"l1", "l2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        TextSettings settings = Box(1000.0f, lineHeight * 2.5f);
        settings.paged = true;
        settings.page = c.asked;
        const TextLayout layout = LayoutText(text, settings);
        EXPECT_EQ(layout.linesPerPage, 2);
        EXPECT_EQ(layout.pageCount, 3);
        EXPECT_EQ(layout.page, c.shown);
        // All five lines are kept whatever page is shown; only the glyphs are limited to the page,
        // two for each line such as "l1".
        EXPECT_EQ(layout.lines.size(), 5u);
        EXPECT_EQ(layout.glyphs.size(), c.inked.size() * 2);
        // The page's first line sits at the top of the box.
        const auto first = static_cast<std::size_t>((c.shown - 1) * 2);
        EXPECT_NEAR(layout.lines[first].baseline, settings.box.yMax() - Font::Default()->Metrics(20).ascent,
                    0.01f);
    }
}

TEST_F(TextLayoutTest, GlyphsAreInkedInTheAtlasWhereTheirTextureCoordinatesPoint) {
    const Font::Glyph glyph = Font::Default()->GetGlyph(U'Ж', 31.0f);
    ASSERT_NE(glyph.texture, nullptr);
    const Texture& page = *glyph.texture;
    const int x0 = static_cast<int>(glyph.uv.x * page.width);
    const int x1 = static_cast<int>(glyph.uv.xMax() * page.width);
    // Texture coordinates count upwards from the bottom while pixel rows are stored from the top
    // down. The upper edge yMax therefore becomes the first row, and y the one past the last.
    const int rowTop = static_cast<int>((1.0f - glyph.uv.yMax()) * page.height);
    const int rowBottom = static_cast<int>((1.0f - glyph.uv.y) * page.height);
    int inked = 0;
    for (int y = rowTop; y < rowBottom; ++y)
        for (int x = x0; x < x1; ++x)
            inked += page.pixels[(static_cast<std::size_t>(y) * page.width + x) * 4 + 3] > 128;
    // A sixth of the cell is a loose bound that still fails when the coordinates point at an empty
    // part of the page.
    EXPECT_GT(inked, (x1 - x0) * (rowBottom - rowTop) / 6);
    EXPECT_GT(page.version, 0);
}

TEST_F(TextLayoutTest, InvalidUtf8BecomesReplacementCharacters) {
    // The byte ff can start no sequence. c3 needs a continuation byte but meets "(", which must
    // survive as a character of its own. e2 82 is a three-byte sequence cut off by the end of the
    // text and gives one replacement, not two.
    const auto chars = ParseRichText("a\xff\xc3(b\xe2\x82", true);
    std::u32string decoded;
    for (const StyledChar& c : chars)
        decoded += c.codepoint;
    EXPECT_EQ(decoded, U"a\uFFFD\uFFFD(b\uFFFD");
}

TEST(FontTest, ReadingAFileThatIsNotAFontGivesNull) {
    const auto path = std::filesystem::temp_directory_path() / "velmora-not-a-font.ttf";
    // The temporary stream is destroyed at the end of this statement, so the text is written and
    // the file closed before Load opens it.
    std::ofstream(path) << "definitely not a font file";
    EXPECT_EQ(Font::Load(path), nullptr);
    EXPECT_EQ(Font::Load(path.string() + ".missing"), nullptr);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
