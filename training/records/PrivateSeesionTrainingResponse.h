#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// Holder of the reply of the private-session training-section registration.
struct PrivateSeesionTrainingResponse {
    struct Data {
        std::int32_t PSTrainingSectionID = 0;
        ENGINE_JSON_RECORD(Data, PSTrainingSectionID)
    };

    // The reply body itself.
    struct Response {
        std::int32_t Code = 0;
        PrivateSeesionTrainingResponse::Data Data;
        std::string Message;
        ENGINE_JSON_RECORD(Response, Code, Data, Message)
    };

    Response response;
};

}  // namespace velmora
