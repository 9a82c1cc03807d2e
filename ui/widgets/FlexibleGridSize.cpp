/*
 * Derives the cell size from the grid's current width on each call, with the spacing held since
 * Start.
 */
#include "ui/widgets/FlexibleGridSize.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void FlexibleGridSize::Start() {
    if (gridLayout)
        spacing = gridLayout->spacing;
}

void FlexibleGridSize::SetGridLayout() {
    if (!gridLayout || fixedColumnCount <= 0)
        return;
    const float width = engine::RectTransform::Of(gridLayout->gameObject()).rect().width;
    const float cell = width / static_cast<float>(fixedColumnCount);
    // A 600 wide grid with two columns and spacing 10 gets cells of 300 - 10 = 290 a side.
    gridLayout->cellSize = {cell - spacing.x, cell - spacing.y};
}

}  // namespace velmora
