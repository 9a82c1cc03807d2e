#pragma once

#include <cstdint>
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

    // The archive file of this panorama in the "Panoramas" folder of the project cache, named
    // after the space, the panorama and the file time of the space's time stamp; the folder is
    // created when missing. Empty when the time stamp is not a date and time or the name would
    // leave the folder.
    std::string CachedAssetBundlePath(std::int32_t spaceId, const std::string& timestamp) const;
};

}  // namespace velmora
