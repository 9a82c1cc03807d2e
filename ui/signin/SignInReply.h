#pragma once

#include <optional>
#include <string_view>

#include "ui/signin/LoginRecords.h"

namespace velmora {

// The checks a sign-in reply passes before anything of it is stored: it parses as the reply
// record, includes `data`, has `code` 200 and a user id of 0 or more, and (for the form's reply)
// a non-empty token. An HTTP-200 error envelope, a reply without `data` or with user id -1 is a
// refusal. The token never appears in what these return besides the record itself.
struct SignInReply {
    // The form sign-in reply, when it passes.
    static std::optional<LoginResponseJSON> Form(std::string_view text);
    // The token sign-in reply, when it passes (it carries no token of its own).
    static std::optional<UserTokenResponse::Response> Token(std::string_view text);
};

}  // namespace velmora
