#include "ui/style/FormFactor.h"

#include "ui/style/Spacing.h"

namespace velmora {

LayoutMetrics LayoutMetrics::Of(FormFactor formFactor) {
    LayoutMetrics metrics;
    if (formFactor == FormFactor::Tablet) {
        metrics.referenceResolution = {1280.0f, 800.0f};
        metrics.matchWidthOrHeight = 0.5f;
        metrics.tileColumns = 4;
        metrics.tileHeight = Spacing::Units(28);
        metrics.sidePanelWidth = Spacing::Units(48);
        metrics.formWidth = Spacing::Units(56);
        metrics.margin = Spacing::kLarge;
    } else {
        metrics.referenceResolution = {540.0f, 960.0f};
        metrics.matchWidthOrHeight = 0.0f;
        metrics.tileColumns = 1;
        metrics.tileHeight = Spacing::Units(32);
        metrics.sidePanelWidth = 0.0f;
        metrics.formWidth = Spacing::Units(58);
        metrics.margin = Spacing::kMedium;
    }
    return metrics;
}

}  // namespace velmora
