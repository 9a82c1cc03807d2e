#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace velmora {

// The eight 45-degree directions of a walk-through step (right is +x, forward is +z), and the two
// vertical ones, which no step takes.
enum class PanoramaAngleDirection : std::int32_t {
    Right = 0,
    RightForward = 1,
    Forward = 2,
    LeftForward = 3,
    Left = 4,
    LeftBack = 5,
    Back = 6,
    RightBack = 7,
    Up = 8,
    Down = 9,
};

std::string ToString(PanoramaAngleDirection direction);

// One row of the step table: the world offset (times the grid step, not normalised) and the
// grid-cell offset. The grid column runs against world x, the row with world z.
struct PanoramaStep {
    engine::Vector3 worldOffset;
    engine::Vector2 cellOffset;
};

// The row of a horizontal direction; none for Up, Down and any other value.
std::optional<PanoramaStep> StepOf(PanoramaAngleDirection direction);

// The direction of a move: only its horizontal part counts, sorted into 45-degree sectors
// centred on the eight directions. A move straight up or down counts as Right.
PanoramaAngleDirection DirectionOf(const engine::Vector3& move);

}  // namespace velmora
