#pragma once

namespace velmora {

// The axes a Billboard may turn about while it faces its target.
enum class PivotAxis { XY = 0, Y = 1, X = 2, Z = 3, XZ = 4, YZ = 5, Free = 6 };

}  // namespace velmora
