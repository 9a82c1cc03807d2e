#pragma once

namespace velmora {

// What the point tool builds: one wall, an open chain or a closed loop.
enum class WallType { NONE = 0, TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3 };

}  // namespace velmora
