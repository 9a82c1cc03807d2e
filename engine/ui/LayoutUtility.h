#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// The layout sizes of a UI object, read from its enabled ILayoutElement components.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
