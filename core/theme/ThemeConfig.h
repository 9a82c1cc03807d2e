#pragma once

#include "engine/math/Color.h"

namespace velmora {

// The theme asset: the 16 named interface colours, in declaration order. Panels copy the colour
// they need when they build or refresh an element; changing a value later repaints nothing.
// The values are the build's design: a dark slate interface with a teal accent, whose texts keep
// a contrast of at least 4.5:1 on the surfaces they stand on.
struct ThemeConfig {
    static constexpr engine::Color Rgb(int r, int g, int b, float a = 1.0f) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, a};
    }

    engine::Color m_NormalColor = Rgb(38, 44, 56);              // resting surface of a control
    engine::Color m_ButtonColor = Rgb(0, 137, 123);             // button face
    engine::Color m_ButtonHilightColor = Rgb(0, 163, 146);      // face under the pointer
    engine::Color m_ButtonPressedColor = Rgb(0, 105, 94);       // face while pressed
    engine::Color m_ButtonDisabledColor = Rgb(70, 76, 88);      // face of a control that is off
    engine::Color m_TextColor = Rgb(236, 239, 244);             // text on any surface
    engine::Color m_TextDisableColor = Rgb(140, 146, 158);      // text of a control that is off
    engine::Color m_BackgroundColor = Rgb(24, 28, 36);          // panel backgrounds
    engine::Color m_HeaderImageColor = Rgb(32, 38, 50);         // header bars
    engine::Color m_PanelNextButtonColor = Rgb(255, 183, 77);   // the "next" button of a panel
    engine::Color m_PanelNextButtonTextColor = Rgb(33, 33, 33); // its text
    engine::Color m_SideButtonColor = Rgb(48, 56, 70);          // side-panel buttons
    engine::Color m_SideButtonDisableColor = Rgb(40, 44, 52);   // side-panel buttons that are off
    engine::Color m_OutlineColor = Rgb(128, 203, 196);          // outlines and hover
    engine::Color m_LoadingColor = Rgb(0, 188, 170);            // loading bars
    engine::Color m_ObjectColor = Rgb(255, 213, 79);            // highlighted interactables
};

}  // namespace velmora
