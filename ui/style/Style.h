#pragma once

#include "ui/style/FormFactor.h"
#include "ui/style/Palette.h"

namespace velmora {

// Everything a builder needs to know about one widget set's look: which set, its sizes and the
// palette. Built once per set when the scene is assembled.
struct Style {
    FormFactor formFactor = FormFactor::Phone;
    LayoutMetrics metrics = LayoutMetrics::Of(FormFactor::Phone);
    Palette palette = Palette::Current();

    static Style For(FormFactor formFactor) {
        return {formFactor, LayoutMetrics::Of(formFactor), Palette::Current()};
    }
    bool IsTablet() const { return formFactor == FormFactor::Tablet; }
};

}  // namespace velmora
