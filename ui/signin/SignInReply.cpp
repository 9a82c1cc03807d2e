#include "ui/signin/SignInReply.h"

#include "engine/json/Json.h"

namespace velmora {
namespace {

constexpr std::int32_t kOk = 200;

// The reply's document when it is an object whose `data` is an object holding `userKey`.
std::optional<engine::json::Json> Envelope(std::string_view text, const char* userKey) {
    engine::json::Json document = engine::json::ParseDocument(text);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    const auto data = document.find("data");
    if (data == document.end() || !data->is_object() || !data->contains(userKey))
        return std::nullopt;
    return document;
}

}  // namespace

std::optional<LoginResponseJSON> SignInReply::Form(std::string_view text) {
    const std::optional<engine::json::Json> document = Envelope(text, "userID");
    LoginResponseJSON reply;
    if (!document || !engine::json::FromJson(*document, reply))
        return std::nullopt;
    if (reply.code != kOk || reply.data.userID < 0 || reply.data.token.empty())
        return std::nullopt;
    return reply;
}

std::optional<UserTokenResponse::Response> SignInReply::Token(std::string_view text) {
    const std::optional<engine::json::Json> document = Envelope(text, "UserID");
    UserTokenResponse::Response reply;
    if (!document || !engine::json::FromJson(*document, reply))
        return std::nullopt;
    if (reply.code != kOk || reply.data.UserID < 0)
        return std::nullopt;
    return reply;
}

}  // namespace velmora
