#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

// Finds the graphics of the canvas on its object under a pointer: raycast targets that are
// drawn, whose rectangle holds the point and whose masks let it through. On a world-space canvas
// the point becomes a ray through the canvas's event camera, and graphics turned away from the
// camera are skipped.
class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const Camera* eventCamera() const override;

private:
    Canvas* canvas() const;
};

}  // namespace engine
