#include "ui/style/ButtonStyle.h"

#include "ui/style/Palette.h"
#include "ui/style/TypeScale.h"

namespace velmora {
namespace {

engine::Color Transparent(engine::Color color) {
    color.a = 0.0f;
    return color;
}

}  // namespace

ButtonStyle ButtonStyle::Of(ButtonRole role, const Palette& palette) {
    ButtonStyle style;
    style.fontSize = TypeScale::kBody;
    style.label = palette.text;
    style.labelDisabled = palette.textDisabled;
    style.disabled = palette.buttonDisabled;
    switch (role) {
        case ButtonRole::Primary:
            style.face = palette.buttonFace;
            style.highlighted = palette.buttonHighlight;
            style.pressed = palette.buttonPressed;
            break;
        case ButtonRole::Secondary:
            style.face = palette.sideButton;
            style.highlighted = palette.surface;
            style.pressed = palette.header;
            style.disabled = palette.sideButtonOff;
            break;
        case ButtonRole::Quiet:
        case ButtonRole::Icon:
            style.face = Transparent(palette.surface);
            style.highlighted = palette.sideButton;
            style.pressed = palette.header;
            style.disabled = Transparent(palette.surface);
            style.label = role == ButtonRole::Quiet ? palette.outline : palette.text;
            style.fontSize = role == ButtonRole::Icon ? TypeScale::kIcon : TypeScale::kBody;
            break;
        case ButtonRole::Danger:
            style.face = palette.error;
            style.highlighted = palette.error;
            style.pressed = palette.header;
            break;
        case ButtonRole::Next:
            style.face = palette.nextButton;
            style.highlighted = palette.nextButton;
            style.pressed = palette.buttonPressed;
            style.label = palette.nextButtonText;
            break;
    }
    return style;
}

}  // namespace velmora
