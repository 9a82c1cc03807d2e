/*
 * Builds the addresses for creating a private session and adding a user to one; the token travels
 * in the address, the other fields in the form body.
 */
#include "core/service/PrivateSessionAPI.h"

#include "core/service/AddressParts.h"

namespace velmora {

using namespace address_parts;

std::string PrivateSessionAPI::ApiCreatePrivateSessionId() const {
    return Base() + "/privateSession/createPrivateSession" + Token();
}

std::string PrivateSessionAPI::ApiAddUserToPrivateSession() const {
    return Base() + "/privateSession/addUserToPrivateSession" + Token();
}

}  // namespace velmora
