/*
 * Checks that the interface's colours are readable and its icons drawable. The colour tests
 * measure palette pairs, button styles and the picture button's tint states with the contrast
 * helpers below; the icon test asks the installed font for each listed glyph. The thresholds are
 * 4.5 for text and 3 for large labels and pictures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/config/AppConfig.h"
#include "core/theme/ThemeConfig.h"
#include "ui/style/ButtonStyle.h"
#include "ui/style/Icon.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "ui/style/ButtonTint.h"
#include "ui/style/Palette.h"
#include "ui/style/UiBuilder.h"

namespace {

using velmora::ButtonRole;
using velmora::ButtonStyle;
using velmora::Icon;
using velmora::Palette;

// WCAG relative luminance and contrast ratio.
float Luminance(const engine::Color& c) {
    // Turns an sRGB channel into linear light, with a straight line near black and a power curve
    // above it. A channel of 0.5 becomes about 0.214, so a mid grey has that luminance too, as the
    // three weights add up to 1.
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(const engine::Color& a, const engine::Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // Taking the larger value first makes the order of the arguments irrelevant, and the 0.05
    // keeps the divisor above zero. Mid grey on white gives 1.05 / 0.264, about 3.98: enough for a
    // large label, too little for text. Alpha plays no part.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(Palette, TextsStandOutFromTheSurfacesTheyAreDrawnOn) {
    // Default configurations are used, so the result covers the built-in colours and not those a
    // customised theme brings.
    const Palette p = Palette::From(velmora::ThemeConfig{}, velmora::AppConfig{});
    struct Case {
        const char* name;
        engine::Color text, surface;
    };
    const Case cases[] = {
        {"text on background", p.text, p.background}, {"text on surface", p.text, p.surface},
        {"text on header", p.text, p.header},         {"typed text on a field", p.fieldText, p.field},
        {"error on background", p.error, p.background}, {"success on background", p.success, p.background},
        {"next button", p.nextButtonText, p.nextButton},
        {"brand mark on its plate", p.brandSecondary, p.brandPrimary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(Contrast(c.text, c.surface), 4.5f);
    }
    // Labels are measured against the face that ButtonStyle::Of picks for the role, not against
    // the page behind the button.
    for (const ButtonRole role : {ButtonRole::Primary, ButtonRole::Secondary, ButtonRole::Danger, ButtonRole::Next}) {
        SCOPED_TRACE(static_cast<int>(role));
        const ButtonStyle style = ButtonStyle::Of(role, p);
        EXPECT_GE(Contrast(style.label, style.face), 3.0f);  // large button labels
    }
}

TEST(IconFont, EveryIconHasAGlyphInTheInstalledFont) {
    if (!std::filesystem::exists(velmora::IconFont::kPath))
        GTEST_SKIP() << "fonts-material-design-icons-iconfont is not installed";
    const engine::FontPtr& font = velmora::IconFont::Get();
    // An assertion rather than an expectation, because the loop dereferences the font.
    ASSERT_NE(font, nullptr);
    // The list is written out by hand, so a new icon is checked only once it is added here.
    for (const Icon icon : {Icon::Menu,     Icon::Close,      Icon::Back,         Icon::Search,     Icon::Person,
                            Icon::Account,  Icon::Settings,   Icon::Info,         Icon::Home,       Icon::Map,
                            Icon::Login,    Icon::Logout,     Icon::Check,        Icon::ChevronLeft, Icon::ChevronRight,
                            Icon::Refresh,  Icon::CloudOff,   Icon::WifiOff,      Icon::Mic,        Icon::MicOff,
                            Icon::Orbit,    Icon::FreeLook,   Icon::AR,           Icon::Layers,     Icon::Gallery,
                            Icon::Video,    Icon::Panorama,   Icon::Contacts,     Icon::Space,      Icon::Collection,
                            Icon::Joystick, Icon::Touch,      Icon::Training,     Icon::Groups,     Icon::OpenInNew,
                            Icon::Play,     Icon::Cancel,     Icon::Place}) {
        SCOPED_TRACE(static_cast<unsigned>(icon));
        // An icon's enum value is its code point in the font, hence the cast.
        EXPECT_NE(font->GetGlyph(static_cast<char32_t>(icon), 24.0f).texture, nullptr);
    }
}

}  // namespace

// A picture button (the user button) draws its white picture in the text colour: with the icon
// role's transparent face alone, the signed-out badge was invisible on the header.
TEST(PictureButton, ItsPictureStandsOutFromTheHeaderInEveryState) {
    engine::Engine engine;
    const velmora::UiBuilder ui(velmora::Style::For(velmora::FormFactor::Phone));
    engine::SceneObject& header = engine.scene().CreateObject("Header");
    const velmora::ButtonParts parts = ui.PictureButton(header, "UserButton");
    const auto* tint = parts.rect.gameObject().GetComponent<velmora::ButtonTint>();
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(parts.face.color, ui.palette().text);
    for (const engine::Color& state : {tint->style.face, tint->style.highlighted, tint->style.pressed}) {
        // Contrast ignores alpha, so a fully transparent colour could pass the next check; full
        // opacity has to be required separately.
        EXPECT_EQ(state.a, 1.0f);
        EXPECT_GE(Contrast(state, ui.palette().header), 3.0f);
    }
}
