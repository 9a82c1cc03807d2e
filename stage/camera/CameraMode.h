#pragma once

namespace velmora {

// The viewing mode of a loaded space; other subsystems compare it to choose their behaviour.
enum class CameraMode { OrbitMode = 0, FreeLookMode = 1, ARMode = 2 };

}  // namespace velmora
