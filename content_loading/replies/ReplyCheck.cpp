/*
 * Builds the checks that decide whether a downloaded reply is usable. Each factory returns a
 * closure that parses the reply text itself and gives back nothing on success, or a phrase
 * starting with "it" or "its" that tells the problem. Project shares the envelope step with the
 * header's Envelope template, while Version tests the top level of its reply.
 */
#include "content_loading/replies/ReplyCheck.h"

#include "content_loading/replies/SpaceReplyReader.h"

namespace velmora {

// Fills `data` only on success; a returned text means failure.
std::optional<std::string> ReplyChecks::EnvelopeData(std::string_view reply, engine::json::Json& data) {
    engine::json::Json document = engine::json::ParseDocument(reply);
    if (document.is_discarded())
        return "it is not JSON";
    if (!document.is_object())
        return "it is not a JSON object";
    // A null `data` counts as missing, but an empty array or object passes on to the caller's own
    // test.
    const auto member = document.find("data");
    if (member == document.end() || member->is_null())
        return "it has no data";
    // The document ends with this function, so its member is moved out rather than referred to.
    data = std::move(*member);
    return std::nullopt;
}

ReplyCheck ReplyChecks::Project(std::int32_t projectId) {
    // The id is captured by value because the check runs after this call has returned.
    return [projectId](std::string_view reply) -> std::optional<std::string> {
        engine::json::Json data;
        if (std::optional<std::string> problem = EnvelopeData(reply, data))
            return problem;
        if (!data.is_object())
            return "its data is not a project record";
        std::int32_t id = 0;
        const auto member = data.find("ProjectId");
        if (member == data.end() || !engine::json::Read(*member, id))
            return "its data names no project";
        // Asked for 12, a well-formed record of project 21 gives "it holds project 21, not 12".
        if (id != projectId)
            return "it holds project " + std::to_string(id) + ", not " + std::to_string(projectId);
        return std::nullopt;
    };
}

ReplyCheck ReplyChecks::Space() {
    return [](std::string_view reply) -> std::optional<std::string> {
        if (!SpaceReplyReader::Read(reply))
            return "it is not a space list";
        return std::nullopt;
    };
}

ReplyCheck ReplyChecks::Version() {
    return [](std::string_view reply) -> std::optional<std::string> {
        const engine::json::Json document = engine::json::ParseDocument(reply);
        // Text that does not parse is no object either, so this one test covers both.
        if (!document.is_object())
            return "it is not a JSON object";
        const auto code = document.find("code");
        const auto message = document.find("message");
        // The end tests stand before each dereference. A code sent as the text "200" fails.
        if (code == document.end() || !code->is_number_integer() || message == document.end() ||
            !message->is_string())
            return "it lacks its code or message";
        return std::nullopt;
    };
}

}  // namespace velmora
