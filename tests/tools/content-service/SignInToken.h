#pragma once

// Signs a user in through the fixture's sign-in form, for tests and benchmarks that start past the
// sign-in screen.

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <string>

#include "tests/tools/content-service/ContentServiceProcess.h"

namespace velmora::testing {

// The token of the sign-in reply; empty when the service refused or could not be reached.
inline std::string SignInToken(const ContentServiceProcess& service, const std::string& email,
                               const std::string& password) {
    httplib::Client client("127.0.0.1", service.Port());
    const auto reply = client.Post("/api/user/loginWithOtpOrPassword",
                                   httplib::Params{{"email", email}, {"password", password}});
    if (!reply)
        return {};
    const auto json = nlohmann::json::parse(reply->body, nullptr, false);
    return json.is_object() && json.contains("data") && json["data"].is_object()
               ? json["data"].value("token", "")
               : "";
}

}  // namespace velmora::testing
