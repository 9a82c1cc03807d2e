#include "ui/style/Icon.h"

#include <filesystem>

#include "engine/text/Utf8.h"

namespace velmora {

const engine::FontPtr& IconFont::Get() {
    static const engine::FontPtr font =
        std::filesystem::exists(kPath) ? engine::Font::Load(kPath) : engine::FontPtr();
    return font;
}

std::string IconFont::TextOf(Icon icon) {
    if (!Get())
        return FallbackOf(icon);
    std::string text;
    engine::AppendUtf8(text, static_cast<char32_t>(icon));
    return text;
}

std::string IconFont::FallbackOf(Icon icon) {
    switch (icon) {
        case Icon::Menu:
            return "\u2261";
        case Icon::Close:
        case Icon::Cancel:
            return "\u00d7";
        case Icon::Back:
        case Icon::ChevronLeft:
            return "\u2190";
        case Icon::ChevronRight:
            return "\u2192";
        case Icon::Check:
            return "\u2713";
        case Icon::Play:
            return "\u25b6";
        case Icon::Refresh:
            return "\u21bb";
        case Icon::Person:
        case Icon::Account:
            return "\u263a";
        case Icon::Settings:
            return "\u2699";
        case Icon::Info:
            return "i";
        case Icon::Home:
            return "\u2302";
        case Icon::Search:
            return "?";
        case Icon::AR:
            return "AR";
        case Icon::Orbit:
            return "3D";
        default:
            return "\u2022";
    }
}

}  // namespace velmora
