#pragma once

#include <cstdint>

namespace velmora {

// Where an interactable stands: the drag handle moves floor objects in the floor plane, wall
// objects along their wall, and leaves table objects in place.
enum class ObjectType : std::int32_t { None = 0, OnFloor = 1, OnWall = 2, OnTable = 3 };

}  // namespace velmora
