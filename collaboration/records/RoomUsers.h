#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace velmora {

// Payload of the relay event "AvailableRoomUsers".
struct RoomUsers {
    struct RoomUser {
        std::string name;
        std::string room;  // the user's audio channel
        std::int32_t userid = 0;
        ENGINE_JSON_RECORD(RoomUser, name, room, userid)
    };

    std::vector<RoomUser> data;
    ENGINE_JSON_RECORD(RoomUsers, data)
};

}  // namespace velmora
