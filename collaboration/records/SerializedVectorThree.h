#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "engine/math/Math.h"

namespace velmora {

// Payload of "_RemoteMeeplePlaced": a group teleport.
struct SerializedVectorThree {
    engine::Vector3 Pos{0.0f};
    std::int32_t UserId = 0;
    std::int32_t index = 0;      // the active floor's index, -1 for none
    std::int32_t timeStamp = 0;  // whole seconds since 1970-01-01 UTC
    std::string userName;
    ENGINE_JSON_RECORD(SerializedVectorThree, Pos, UserId, index, timeStamp, userName)
};

}  // namespace velmora
