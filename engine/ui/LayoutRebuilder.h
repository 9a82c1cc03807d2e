#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a UI tree: layout inputs children first, then rectangles parents first, the
// horizontal axis before the vertical one (heights may depend on widths). Inactive objects and
// disabled components take no part.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
};

}  // namespace engine
