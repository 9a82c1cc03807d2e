#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

// The envelopes every reply of the sample is wrapped in.
namespace velmora::sample::reply {

using Json = nlohmann::ordered_json;

inline constexpr const char* kCreated = "2024-03-01T08:00:00Z";

inline Json Envelope(int code, Json data, const std::string& message) {
    Json reply;
    reply["code"] = code;
    reply["data"] = std::move(data);
    reply["message"] = message;
    return reply;
}

// Replies of the training and private-session families start with capitalised keys.
inline Json TrainingEnvelope(Json data, const std::string& message, const char* updatedOn) {
    Json reply;
    reply["Code"] = 200;
    reply["Data"] = std::move(data);
    reply["Message"] = message;
    if (updatedOn != nullptr) {
        reply["UpdatedOn"] = updatedOn;
    }
    return reply;
}

}  // namespace velmora::sample::reply
