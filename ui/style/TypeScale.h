#pragma once

namespace velmora {

// The one type scale, in canvas units (the canvas scaler maps them to pixels per widget set).
// Each step is about 1.2 times the one below it.
enum class TextRole { Display, Title, Heading, Body, Caption };

struct TypeScale {
    static constexpr float kDisplay = 34.0f;  // splash and empty-state headlines
    static constexpr float kTitle = 26.0f;    // header titles
    static constexpr float kHeading = 21.0f;  // section names, tile names
    static constexpr float kBody = 18.0f;     // labels, buttons, fields
    static constexpr float kCaption = 15.0f;  // hints, versions, secondary lines
    static constexpr float kIcon = 28.0f;     // icon glyphs in buttons
    static constexpr float kIconLarge = 56.0f;  // icons of empty and error states

    static constexpr float SizeOf(TextRole role) {
        switch (role) {
            case TextRole::Display:
                return kDisplay;
            case TextRole::Title:
                return kTitle;
            case TextRole::Heading:
                return kHeading;
            case TextRole::Body:
                return kBody;
            case TextRole::Caption:
                return kCaption;
        }
        return kBody;
    }
};

}  // namespace velmora
