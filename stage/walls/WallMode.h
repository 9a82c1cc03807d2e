#pragma once

namespace velmora {

// The point tool's step: aiming the first point, the second point, or building the wall.
enum class WallMode { NONE = 0, CREATE_FIRST_POINT = 1, CREATE_SECOND_POINT = 2, CREATE_WALL = 3 };

}  // namespace velmora
