#pragma once

#include "engine/device/Device.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

// Anchors a panel to the screen's safe area: anchor minimum = the area's position over the screen
// size, anchor maximum = (position + size) over the screen size. False, and the panel left as it
// is, when the screen has no size.
bool FitToSafeArea(RectTransform& panel, const SafeArea& area, const Vector2& screenSize);

}  // namespace engine
