/*
 * Answers text metrics and draws glyphs into atlas pages through stb_truetype. Advances and
 * kernings are cached in font units and scaled on each call, so one entry serves any size.
 * GetGlyph looks a glyph up by index and whole pixel size; on a miss Rasterise has Reserve find
 * room on the last page and copies the coverage there. Even const methods fill caches and nothing
 * locks, so one Font must not be used from several threads at once.
 */
#include "engine/text/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The gap keeps filtered sampling at a glyph's edge from picking up its neighbour.
constexpr int kPadding = 1;
constexpr int kMaxPixelSize = 512;
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

// Rounds to the size that is rasterised: 13.4 gives 13, 0.3 gives 1 and 700 gives 512. GetGlyph
// makes up the difference by scaling the box.
int BakedSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open font " + path.string());
        return nullptr;
    }
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromMemory(std::move(data), path.stem().string());
}

std::shared_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> data, std::string name) {
    auto info = std::make_unique<stbtt_fontinfo>();
    // stb takes no length, so a buffer under 12 bytes is refused before stb reads it; -1 is also
    // its answer for an unknown format.
    const int offset = data.size() >= 12 ? stbtt_GetFontOffsetForIndex(data.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(info.get(), data.data(), offset)) {
        Log::Error("Not a TrueType font: " + name);
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(std::move(data), std::move(name), std::move(info)));
}

const std::shared_ptr<Font>& Font::Default() {
    // A failed load is kept as null too and is not tried again.
    static const std::shared_ptr<Font> font = Load(std::string(kFontFolder) + "DejaVuSans.ttf");
    return font;
}

const std::shared_ptr<Font>& Font::DefaultBold() {
    static const std::shared_ptr<Font> font = Load(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
    return font;
}

Font::Font(std::vector<std::uint8_t> data, std::string name, std::unique_ptr<stbtt_fontinfo> info)
    : data_(std::move(data)), name_(std::move(name)), info_(std::move(info)) {
    // stbtt_InitFont keeps a pointer into the buffer; moving the vector keeps its storage.
}

// Defined here because the unique_ptr needs the complete stbtt_fontinfo, which the header only
// declares.
Font::~Font() = default;

float Font::Scale(float size) const {
    // Pixels per font unit: with 2048 units to the em, size 16 gives 1/128, so an advance of 1024
    // units is 8 pixels.
    return stbtt_ScaleForMappingEmToPixels(info_.get(), size);
}

Font::VerticalMetrics Font::Metrics(float size) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
    const float scale = Scale(size);
    return {ascent * scale, descent * scale, lineGap * scale};
}

int Font::GlyphIndex(char32_t codepoint) const {
    auto [it, fresh] = glyphIndices_.try_emplace(codepoint, 0);
    // A character the font lacks gives index 0, and that answer is cached as well.
    if (fresh)
        it->second = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    return it->second;
}

float Font::Advance(char32_t codepoint, float size) const {
    auto [it, fresh] = advances_.try_emplace(codepoint, 0);
    if (fresh) {
        int bearing = 0;
        stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(codepoint), &it->second, &bearing);
    }
    return it->second * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    // The order counts: 'A' then 'V' is 0x0000004100000056, a different key from 'V' then 'A'.
    const std::uint64_t pair = (static_cast<std::uint64_t>(left) << 32) | right;
    auto [it, fresh] = kernings_.try_emplace(pair, 0);
    if (fresh)
        it->second =
            stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left), static_cast<int>(right));
    return it->second * Scale(size);
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, float size) {
    const int glyphIndex = GlyphIndex(codepoint);
    const int baked = BakedSize(size);
    // Keyed by glyph index, so characters sharing a glyph, such as those the font lacks, share one
    // bitmap.
    auto it = glyphs_.find({glyphIndex, baked});
    if (it == glyphs_.end())
        it = glyphs_.emplace(std::pair{glyphIndex, baked}, Rasterise(glyphIndex, baked)).first;
    const float factor = size / static_cast<float>(baked);
    // The result lives in scaled_, and the next call overwrites it: copy it to hold two glyphs at
    // once. Only the box is scaled; uv still names the baked bitmap.
    scaled_ = it->second;
    scaled_.rect = {scaled_.rect.x * factor, scaled_.rect.y * factor, scaled_.rect.width * factor,
                    scaled_.rect.height * factor};
    return scaled_;
}

Font::Glyph Font::Rasterise(int glyphIndex, int pixelSize) {
    const float scale = Scale(static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    // For example, y0 = -12 and y1 = 3 give y = -3 and height 15: the box starts three pixels
    // below the baseline.
    Glyph glyph;
    // stb's box is y down from the baseline; ours is y up.
    glyph.rect = {static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(width),
                  static_cast<float>(height)};
    int px = 0, py = 0;
    // Without ink or room the glyph keeps its box but has no texture; GetGlyph caches that result
    // too.
    if (width <= 0 || height <= 0 || !Reserve(width, height, px, py))
        return glyph;

    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
    stbtt_MakeGlyphBitmap(info_.get(), coverage.data(), width, height, width, scale, scale, glyphIndex);
    // Reserve places bitmaps only on the last page, so this is the one px and py refer to.
    Texture& page = *pages_.back();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            std::uint8_t* pixel =
                &page.pixels[((static_cast<std::size_t>(py) + row) * kPageSize + px + column) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = coverage[static_cast<std::size_t>(row) * width + column];
        }
    }
    ++page.version;
    // Page rows run from the top; texture coordinates from the bottom.
    const float size = static_cast<float>(kPageSize);
    // With py = 1 and height = 15 the bottom edge is 1 - 16/1024 = 0.984375.
    glyph.uv = {px / size, 1.0f - (py + height) / size, width / size, height / size};
    glyph.texture = pages_.back();
    return glyph;
}

// Fills a page in shelves, left to right, each as tall as its tallest bitmap. Earlier shelves and
// pages are not revisited.
bool Font::Reserve(int width, int height, int& x, int& y) {
    if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize)
        return false;
    // At shelfX_ 1000 a width of 30 would end at 1031, past 1024, so a shelf at y = 1 and 20 high
    // is followed by one at y = 22. This runs before the page test, since the new shelf may itself
    // not fit.
    if (!pages_.empty() && shelfX_ + width + kPadding > kPageSize) {  // next shelf
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + height + kPadding > kPageSize) {  // next page
        auto page = std::make_shared<Texture>();
        page->name = name_ + " atlas " + std::to_string(pages_.size());
        page->width = page->height = kPageSize;
        page->pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        // Empty texels are white with zero alpha, so filtered glyph edges do not darken.
        for (std::size_t i = 0; i < page->pixels.size(); i += 4)
            page->pixels[i] = page->pixels[i + 1] = page->pixels[i + 2] = 255;
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = kPadding;
        shelfHeight_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

}  // namespace engine
