#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "collaboration/records/RoomUsers.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The relay client. No relay connection is made yet: the send operations are empty, so the
// command director's shared actions apply locally only.
class SocketNetworkManager : public engine::Singleton<SocketNetworkManager> {
public:
    std::int32_t UserId = 0;  // relay user id, 0 outside a room
    std::string userName;
    std::vector<RoomUsers::RoomUser> AvailableRoomUsers;

    void LeaveServer() {}
    bool IsConnectedToServer() const { return false; }  // no relay connection is made yet
    void GetStoredCmdData() {}

    void SendCmdData(const std::string& /*functionName*/, const std::string& /*data*/) {}
    void SendSyncData(const std::string& /*functionName*/, const std::string& /*data*/) {}
    void SendIncData(const std::string& /*functionName*/, const std::string& /*data*/) {}
    void SendDelCmdData(const std::string& /*functionName*/) {}
};

}  // namespace velmora
