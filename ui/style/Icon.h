#pragma once

#include <string>

#include "engine/text/Font.h"

namespace velmora {

// The interface's icons: glyphs of the Material Icons font (Debian's
// fonts-material-design-icons-iconfont), drawn through the text renderer. Each value is the
// glyph's code point. Without the font every icon falls back to a short text in the default font.
enum class Icon : char32_t {
    Menu = 0xe5d2,
    Close = 0xe5cd,
    Back = 0xe5c4,
    Search = 0xe8b6,
    Person = 0xe7fd,
    Account = 0xe853,
    Settings = 0xe8b8,
    Info = 0xe88e,
    Home = 0xe88a,
    Map = 0xe55b,
    Login = 0xea77,
    Logout = 0xe9ba,
    Check = 0xe5ca,
    ChevronLeft = 0xe5cb,
    ChevronRight = 0xe5cc,
    Refresh = 0xe5d5,
    CloudOff = 0xe2c1,
    WifiOff = 0xe648,
    Mic = 0xe029,
    MicOff = 0xe02b,
    Orbit = 0xe84d,      // 3d_rotation
    FreeLook = 0xe8f4,   // visibility
    AR = 0xe9fe,         // view_in_ar
    Layers = 0xe53b,
    Gallery = 0xe413,    // photo_library
    Video = 0xe04b,
    Panorama = 0xe40b,
    Contacts = 0xe0ba,
    Space = 0xea40,      // apartment
    Collection = 0xe3b6,
    Joystick = 0xe30f,   // gamepad
    Touch = 0xe913,
    Training = 0xe80c,   // school
    Groups = 0xf233,
    OpenInNew = 0xe89e,
    Play = 0xe037,
    Pause = 0xe034,
    Cancel = 0xe5c9,
    Place = 0xe55f,
};

struct IconFont {
    static constexpr const char* kPath =
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

    // The icon font, loaded once; null when the font package is not installed.
    static const engine::FontPtr& Get();
    // The text a label shows for the icon: its glyph with the icon font, else the fallback.
    static std::string TextOf(Icon icon);
    // A short text in the default font that stands for the icon.
    static std::string FallbackOf(Icon icon);
};

}  // namespace velmora
