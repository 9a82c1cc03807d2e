#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace velmora {

// The two widget sets: the phone set is laid out for a portrait screen in one column, the tablet
// set for a landscape screen with a tile grid and side panels.
enum class FormFactor : std::int32_t { Phone, Tablet };

// The sizes that differ between the widget sets, in canvas units. The canvas scaler fits the
// reference resolution to the window, so a resized window scales the set rather than
// cutting it off.
struct LayoutMetrics {
    engine::Vector2 referenceResolution;
    float matchWidthOrHeight = 0.0f;  // the canvas scaler's blend: 0 follows the width
    int tileColumns = 1;              // project tiles per row
    float tileHeight = 0.0f;          // a project tile: thumbnail and name
    float sidePanelWidth = 0.0f;      // settings, info and section panels; the phone's span the screen
    float formWidth = 0.0f;           // the sign-in form's column
    float margin = 0.0f;              // between the screen's edge and the content

    static LayoutMetrics Of(FormFactor formFactor);
};

}  // namespace velmora
