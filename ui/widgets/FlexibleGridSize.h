#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GridLayoutGroup;
}  // namespace engine

namespace velmora {

// Keeps a grid's cells square at a fixed number of columns: once a frame the cell side is the
// grid's width over the column count, less the spacing taken from the grid at start.
class FlexibleGridSize : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    int fixedColumnCount = 2;
    engine::Vector2 spacing{0.0f};

    void Start() override;
    void Update() override { SetGridLayout(); }
    void SetGridLayout();
};

}  // namespace velmora
