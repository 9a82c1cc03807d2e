#pragma once

#include "engine/math/Color.h"

namespace velmora {

struct AppConfig;
struct ThemeConfig;

// The one palette of the interface: every colour a screen paints, named by its role, taken from
// the theme's 16 colours and the build configuration's primary and secondary (brand) colours.
// Screens read colours only from here; the two message colours and the scrim are the palette's
// own, since the theme names none. A value copy: later theme changes repaint nothing.
struct Palette {
    // Surfaces, back to front.
    engine::Color background;     // behind everything (m_BackgroundColor)
    engine::Color surface;        // panels, tiles, cards (m_NormalColor)
    engine::Color header;         // header bars (m_HeaderImageColor)
    engine::Color sideButton;     // side-panel and list buttons (m_SideButtonColor)
    engine::Color sideButtonOff;  // (m_SideButtonDisableColor)
    engine::Color scrim;          // half-transparent cover behind dialogs
    // Text.
    engine::Color text;          // (m_TextColor)
    engine::Color textDisabled;  // also placeholders and secondary lines (m_TextDisableColor)
    // Buttons.
    engine::Color buttonFace;       // primary buttons (m_ButtonColor)
    engine::Color buttonHighlight;  // (m_ButtonHilightColor)
    engine::Color buttonPressed;    // (m_ButtonPressedColor)
    engine::Color buttonDisabled;   // (m_ButtonDisabledColor)
    engine::Color nextButton;       // (m_PanelNextButtonColor)
    engine::Color nextButtonText;   // (m_PanelNextButtonTextColor)
    // Accents.
    engine::Color outline;  // focus rings, hover, selected tiles (m_OutlineColor)
    engine::Color loading;  // progress bars (m_LoadingColor)
    engine::Color object;   // highlighted interactables (m_ObjectColor)
    engine::Color brandPrimary;    // the configuration's primary colour: logo plate
    engine::Color brandSecondary;  // the configuration's secondary colour: ink on the plate
    // Messages.
    engine::Color error;
    engine::Color success;
    // Input fields.
    engine::Color field;      // face of an input field
    engine::Color fieldText;  // typed text

    static Palette From(const ThemeConfig& theme, const AppConfig& config);
    // From the scene's theme loader and configuration holder (their defaults when missing).
    static Palette Current();
};

}  // namespace velmora
