#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace engine {

// A TrueType font. Glyphs are rasterised on first use at a whole pixel size into atlas pages:
// RGBA textures, white with the glyph's coverage as alpha, so a glyph quad is drawn like any
// tinted texture. A page never moves its glyphs; a full page is followed by a new one, and a
// page's `version` rises when glyphs are added to it. Sizes are em sizes in pixels.
class Font {
public:
    struct Glyph {
        Rect rect;  // bitmap box relative to the pen on the baseline, y up, in pixels of the asked size
        Rect uv;    // in `texture`, origin bottom left
        TexturePtr texture;  // null for glyphs without ink (spaces)
    };

    struct VerticalMetrics {
        float ascent = 0.0f;   // above the baseline, positive
        float descent = 0.0f;  // below the baseline, negative
        float lineGap = 0.0f;
        float lineHeight() const { return ascent - descent + lineGap; }
    };

    static constexpr int kPageSize = 1024;

    // Null, with the reason logged, when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    static std::shared_ptr<Font> FromMemory(std::vector<std::uint8_t> data, std::string name);
    // DejaVu Sans and DejaVu Sans Bold from the system's font folder, loaded once; null if missing.
    static const std::shared_ptr<Font>& Default();
    static const std::shared_ptr<Font>& DefaultBold();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    VerticalMetrics Metrics(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    const Glyph& GetGlyph(char32_t codepoint, float size);
    const std::vector<TexturePtr>& pages() const { return pages_; }

private:
    Font(std::vector<std::uint8_t> data, std::string name, std::unique_ptr<stbtt_fontinfo> info);
    Glyph Rasterise(int glyphIndex, int pixelSize);
    bool Reserve(int width, int height, int& x, int& y);  // place a bitmap on the current page
    float Scale(float size) const;

    std::vector<std::uint8_t> data_;
    std::string name_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int GlyphIndex(char32_t codepoint) const;

    std::map<std::pair<int, int>, Glyph> glyphs_;  // (glyph index, pixel size) at the baked size
    // What the font's tables answer, in font units, kept as asked: a layout asks for every
    // character and pair, and the tables are searched anew each time.
    mutable std::unordered_map<char32_t, int> glyphIndices_;
    mutable std::unordered_map<char32_t, int> advances_;
    mutable std::unordered_map<std::uint64_t, int> kernings_;  // left codepoint << 32 | right
    std::vector<TexturePtr> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    Glyph scaled_;  // the last answer of GetGlyph, scaled to the asked size
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
