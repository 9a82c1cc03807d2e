/*
 * Divides pixels by the screen size to get anchor fractions: on a screen 2000 high, an area
 * starting at 100 gives 0.05.
 */
#include "engine/ui/SafeAreaFit.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool FitToSafeArea(RectTransform& panel, const SafeArea& area, const Vector2& screenSize) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return false;
    const Vector2 position(area.x, area.y);
    const Vector2 size(area.width, area.height);
    panel.SetAnchors(position / screenSize, (position + size) / screenSize);
    return true;
}

}  // namespace engine
