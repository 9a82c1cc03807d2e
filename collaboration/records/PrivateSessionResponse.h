#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// Holder of the reply of the create-private-session address.
struct PrivateSessionResponse {
    struct Data {
        std::int32_t PrivateSessionID = 0;
        ENGINE_JSON_RECORD(Data, PrivateSessionID)
    };

    // The reply body itself.
    struct Response {
        std::int32_t Code = 0;
        PrivateSessionResponse::Data Data;
        std::string Message;
        ENGINE_JSON_RECORD(Response, Code, Data, Message)
    };

    Response response;
};

}  // namespace velmora
