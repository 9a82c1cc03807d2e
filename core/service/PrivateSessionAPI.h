#pragma once

#include <string>

namespace velmora {

// Private-session addresses.
class PrivateSessionAPI {
public:
    // Form POST of "PrivateSessionName", "VirtualUser" and "OrganizationID".
    std::string ApiCreatePrivateSessionId() const;
    // Form POST of "UserID", "PrivateSessionID" and "AssignedRoleID".
    std::string ApiAddUserToPrivateSession() const;
};

}  // namespace velmora
