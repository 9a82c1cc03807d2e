#pragma once

#include "engine/math/Color.h"
#include "ui/style/ButtonRole.h"

namespace velmora {

struct Palette;

// How a button of one role looks in each state, and the size of its label.
struct ButtonStyle {
    engine::Color face;
    engine::Color highlighted;
    engine::Color pressed;
    engine::Color disabled;
    engine::Color label;
    engine::Color labelDisabled;
    float fontSize = 0.0f;

    static ButtonStyle Of(ButtonRole role, const Palette& palette);
};

}  // namespace velmora
