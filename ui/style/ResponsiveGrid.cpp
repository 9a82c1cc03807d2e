/*
 * Fits the grid in two passes: the horizontal one turns the rectangle's width into a cell width,
 * the vertical one turns the shown children into a height. Both raise `columns` to at least 1, so
 * neither can divide by zero.
 */
#include "ui/style/ResponsiveGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void ResponsiveGrid::SetLayoutHorizontal() {
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    if (!grid)
        return;
    const int count = std::max(columns, 1);
    const float width = engine::RectTransform::Of(gameObject()).rect().width - grid->padding.horizontal();
    // Three columns in 368 units with gaps of 16 get (368 - 32) / 3 = 112 each.
    const float cell = (width - grid->spacing.x * static_cast<float>(count - 1)) / static_cast<float>(count);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = count;
    grid->cellSize = {std::max(cell, 1.0f), cellHeight};
}

void ResponsiveGrid::SetLayoutVertical() {
    const auto* grid = GetComponent<engine::GridLayoutGroup>();
    if (!grid)
        return;
    std::size_t shown = 0;
    const engine::SceneObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i)
        shown += object.GetChild(i)->activeSelf() ? 1 : 0;
    const int count = std::max(columns, 1);
    const float rows = std::ceil(static_cast<float>(shown) / static_cast<float>(count));
    // Seven shown tiles in three columns make 3 rows and 2 gaps; with none shown, only the padding
    // is left.
    const float height = grid->padding.vertical() + rows * cellHeight + std::max(rows - 1.0f, 0.0f) * grid->spacing.y;
    engine::RectTransform::Of(gameObject()).SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
}

}  // namespace velmora
