/*
 * Reports the width and height the grid asks for, then places each child in its cell, one axis per
 * pass. A flexible grid takes its column count from its own current width, so that width must be
 * settled before the vertical input is calculated. Both placement passes work out the same columns
 * and rows again and keep no state between them, so they agree only while size, children and
 * settings stay unchanged.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Division rounded up: 7 children at 3 per line need 3 lines. A per of zero or less gives one line
// for each child.
int CeilDiv(int count, int per) {
    return per > 0 ? (count + per - 1) / per : count;
}

}  // namespace

// How many cells fit along the axis inside the padding; at least one.
int GridLayoutGroup::FittingCells(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0.0f)
        return INT_MAX;
    // The last cell needs no gap after it, so one spacing is added back: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 cells. The small extra keeps an exact fit from being
    // rounded down to one cell fewer.
    const float available = rectTransform().size()[axis] - Padding(axis) + spacing[axis] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(available / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns. The minimum stays at one
        // column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto width = [&](int columns) { return Padding(0) + (cellSize.x + spacing.x) * columns - spacing.x; };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        rows = CeilDiv(count, FittingCells(0));
    }
    const float height = Padding(1) + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren().size());
    if (count == 0)
        return;
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }

    const bool horizontalFirst = startAxis == Axis::Horizontal;
    const int cellsPerMainAxis = horizontalFirst ? columns : rows;
    const int lines = CeilDiv(count, cellsPerMainAxis);
    // Only the cells in use count towards the aligned block. With 5 children and room for 3
    // columns and 4 rows, filling rows first uses 3 columns and 2 rows, so alignment ignores the 2
    // spare rows.
    const int actualColumns = horizontalFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int actualRows = horizontalFirst ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
    const Vector2 required(actualColumns * cellSize.x + (actualColumns - 1) * spacing.x,
                           actualRows * cellSize.y + (actualRows - 1) * spacing.y);
    const float start = StartOffset(axis, required[axis]);
    const int corner = static_cast<int>(startCorner);
    // Relies on the order of the Corner values: the odd ones are on the right, the last two at the
    // bottom.
    const bool mirrored = axis == 0 ? corner % 2 == 1 : corner / 2 == 1;
    const int cellsOnAxis = axis == 0 ? actualColumns : actualRows;

    for (int i = 0; i < count; ++i) {
        const int major = i % cellsPerMainAxis;
        const int minor = i / cellsPerMainAxis;
        // The start axis takes the position within a line, the other axis the line number. At 3
        // per row, child 4 lands in column 1 of row 1, counted from zero.
        int cell = (axis == 0) == horizontalFirst ? major : minor;
        if (mirrored)
            cell = cellsOnAxis - 1 - cell;
        SetChildAlongAxis(*rectChildren()[i], axis, start + (cellSize[axis] + spacing[axis]) * cell,
                          cellSize[axis]);
    }
}

}  // namespace engine
