#pragma once

#include <cstdint>

namespace velmora {

// How a drag handle would turn its host while dragging; the handles here keep it for the scene and
// never read it.
enum class RotationModeEnum : std::int32_t {
    Default = 0,
    LockObjectRotation = 1,
    OrientTowardUser = 2,
    OrientTowardUserAndKeepUpright = 3,
};

}  // namespace velmora
