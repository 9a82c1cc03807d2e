/*
 * Turns tagged UTF-8 into a flat list of characters, each with its own style. ParseRichText walks
 * the bytes and offers what follows a '<' to Style::Apply, which either updates the open styles or
 * refuses. Refused text goes through DecodeUtf8 like any other. Applied tags leave no entry, so
 * positions in the result do not match byte offsets in the input.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Names must be lower case, because ParseColorValue lowers its input before comparing. Values are
// 0xRRGGBBAA.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

Color FromRgba(std::uint32_t rgba) {
    // Orange, 0xffa500ff, becomes red 1, green 165/255 or about 0.647, blue 0 and alpha 1.
    return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
            (rgba & 0xff) / 255.0f};
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // Needs i inside the text. The lead byte is consumed even when it is bad, so the caller's loop
    // always advances.
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xe0) == 0xc0) {
        extra = 1;
        value = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        extra = 2;
        value = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return 0xfffd;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed and is decoded next: 0xC3 followed by 'A' gives
        // U+FFFD and then 'A'.
        if (i >= text.size() || (byte(i) & 0xc0) != 0x80)
            return 0xfffd;
        // 0xC3 0xA9 starts with 3; shifted by six that is 0xC0, and with 0x29 it becomes 0xE9.
        value = (value << 6) | (byte(i++) & 0x3f);
    }
    // The smallest value each length may encode, indexed by extra bytes. It rejects overlong forms
    // such as 0xC0 0x80, which would decode to 0; surrogates are refused too.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[extra] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0xfffd;
    return value;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 0x7f can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Unquote(std::string_view value) {
    // Both ends must carry the same quote; the size test keeps a lone quote from matching itself.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The style stack: bold depth and open colours.
struct Style {
    // A count rather than a flag, so after "<b><b></b>" the text is still bold.
    int bold = 0;
    std::vector<Color> colors;

    // Applies a tag's body (between '<' and '>'); false when it is not a tag we know.
    bool Apply(std::string_view body) {
        const std::string tag = Lower(body);
        if (tag == "b") {
            ++bold;
            return true;
        }
        if (tag == "/b") {
            if (bold == 0)
                return false;
            --bold;
            return true;
        }
        if (tag == "/color") {
            if (colors.empty())
                return false;
            colors.pop_back();
            return true;
        }
        if (tag.rfind("color=", 0) == 0) {
            const auto color = ParseColorValue(Unquote(body.substr(6)));
            // Nothing has been pushed yet, so a refused value leaves the open colours as they
            // were.
            if (!color)
                return false;
            colors.push_back(*color);
            return true;
        }
        return false;
    }
};

}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // Eight digits fill the 32 bits exactly, so the shifts below lose nothing.
        if (hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        std::uint32_t rgba = 0;
        for (char c : hex) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
            const int digit =
                std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
            rgba = (rgba << 4) | static_cast<std::uint32_t>(digit);
        }
        // Without alpha digits the colour is opaque: ff8000 becomes 0xff8000ff.
        if (hex.size() == 6)
            rgba = (rgba << 8) | 0xff;
        return FromRgba(rgba);
    }
    const std::string name = Lower(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name)
            return FromRgba(named.rgba);
    }
    return std::nullopt;
}

std::vector<StyledChar> ParseRichText(std::string_view text, bool richText) {
    std::vector<StyledChar> chars;
    // A character takes at least one byte, so the byte count is enough room.
    chars.reserve(text.size());
    Style style;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // A '<' that meets another '<' before any '>' is plain text: in "a < b <b>x" only the
            // second opens a tag. If there is no further '<', nextOpen is npos, the largest value,
            // and the test holds.
            if (close != std::string_view::npos && close < nextOpen &&
                style.Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        StyledChar styled;
        // After a refused tag only its '<' is taken here, so "<i>" comes out as three characters.
        styled.codepoint = DecodeUtf8(text, i);
        styled.bold = style.bold > 0;
        // With no colour open the field stays empty, which differs from an explicit white.
        if (!style.colors.empty())
            styled.color = style.colors.back();
        chars.push_back(styled);
    }
    return chars;
}

}  // namespace engine
