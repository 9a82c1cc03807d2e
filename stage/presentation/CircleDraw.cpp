/*
 * Places the points once at start in the line's local space, so the ellipse moves with the object.
 */
#include "stage/presentation/CircleDraw.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace velmora {

void CircleDraw::Start() {
    line = GetComponent<engine::LineRenderer>();
    if (!line || segments <= 0)
        return;
    line->useWorldSpace = false;
    // With 50 segments the step is 7.2 degrees, and point 50 lands at 380 degrees, on top of point
    // 0.
    line->SetPositionCount(segments + 1);
    for (std::int32_t i = 0; i <= segments; ++i) {
        const float a =
            glm::radians(kStartAngle + static_cast<float>(i) * 360.0f / static_cast<float>(segments));
        line->SetPosition(i, {std::sin(a) * xradius, 0.0f, std::cos(a) * yradius});
    }
}

}  // namespace velmora
