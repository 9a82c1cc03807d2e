#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace velmora {

// Tells whether a content-service reply can be used: nothing when it can, else what is wrong with
// it. The download manager runs a fetch's check before a downloaded reply replaces the cached
// copy, so an error envelope, an HTML page, cut-off JSON or another record's reply never takes
// the place of a good copy. `code` is never looked at: the payload decides.
using ReplyCheck = std::function<std::optional<std::string>(std::string_view reply)>;

struct ReplyChecks {
    // The project-details reply: `data` is the record of the project asked for.
    static ReplyCheck Project(std::int32_t projectId);
    // The 3D-space reply, as SpaceReplyReader reads it.
    static ReplyCheck Space();
    // The version-check reply: an object with an integer `code` and a text `message`.
    static ReplyCheck Version();
    // Any reply whose `data` member is read as the `data` field of the record `Reply`: an object
    // for a record, an array for a list (an empty list is usable), a text for a text.
    template <typename Reply>
    static ReplyCheck Envelope();

private:
    static std::optional<std::string> EnvelopeData(std::string_view reply, engine::json::Json& data);
};

template <typename Reply>
ReplyCheck ReplyChecks::Envelope() {
    return [](std::string_view reply) -> std::optional<std::string> {
        engine::json::Json data;
        if (std::optional<std::string> problem = EnvelopeData(reply, data))
            return problem;
        decltype(Reply::data) payload{};
        if (!engine::json::Read(data, payload))
            return "its data is not of the expected kind";
        return std::nullopt;
    };
}

}  // namespace velmora
