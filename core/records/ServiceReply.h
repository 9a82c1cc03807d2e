#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// The envelope of every content-service reply: a status code, the payload and a message. The
// client does not check `code`; callers read `data` as it comes.
template <typename Payload>
struct ServiceReply {
    std::int32_t code = 0;
    Payload data;
    std::string message;
    ENGINE_JSON_RECORD(ServiceReply, code, data, message)
};

}  // namespace velmora
