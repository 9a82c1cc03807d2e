#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace velmora {

// Keeps the grid on its object at a fixed number of columns whose cells share the rectangle's
// width, at a fixed cell height, and sizes the rectangle's height to the rows (a scroll view's
// content). A narrower window gives narrower tiles rather than tiles off the screen.
class ResponsiveGrid : public engine::Component, public engine::ILayoutController {
public:
    int columns = 1;
    float cellHeight = 100.0f;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool controlsSelf() const override { return true; }
};

}  // namespace velmora
