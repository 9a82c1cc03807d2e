#pragma once

#include <string>

#include "engine/json/Record.h"
#include "engine/math/Math.h"

namespace velmora {

// A panorama of the space settings' "Panoramas" list. The loaded image is run-time state, not
// JSON.
struct Panorama {
    std::string Name;
    engine::Vector3 Position{0.0f};
    engine::Vector2 PositionId{0.0f};  // grid cell: two floats holding whole numbers
    std::string AssetBundle;           // file name of the panorama's content archive
    ENGINE_JSON_RECORD(Panorama, Name, Position, PositionId, AssetBundle)
};

}  // namespace velmora
