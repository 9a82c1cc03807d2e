#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Sets the scale factor of the screen-space canvas on its object: a constant one, or the one that
// fits a reference resolution to the screen, weighing width against height by matchWidthOrHeight
// (0 follows the width, 1 the height, in between a logarithmic blend).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor(const Vector2& screenSize) const;
};

}  // namespace engine
