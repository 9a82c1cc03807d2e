#pragma once

#include <cstdint>
#include <vector>

#include "collaboration/records/RoomUsers.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The relay client.
class SocketNetworkManager : public engine::Singleton<SocketNetworkManager> {
public:
    std::int32_t UserId = 0;  // relay user id, 0 outside a room
    std::vector<RoomUsers::RoomUser> AvailableRoomUsers;

    void LeaveServer() {}
    bool IsConnectedToServer() const { return false; }  // no relay connection is made yet
};

}  // namespace velmora
