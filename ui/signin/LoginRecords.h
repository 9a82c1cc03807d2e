/*
 * Plain records for the two kinds of sign-in and the values read from them. The form's input
 * travels in OTPLoginInfo and its answer arrives as LoginResponseJSON, whose UserData tells the
 * sign-in screen who signed in and how. Defaults stand for "no user": an id of -1 and a code that
 * is not a success.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// UserData::State yields only Available or Invalid.
enum class LoginInfoState : std::int32_t { Available = 0, NotFound = 1, Invalid = 2, NotSupported = 3 };
enum class OTPOrPassword : std::int32_t { Password = 0, OTP = 1, None = 2 };

// What the sign-in form sends: an e-mail and a password or one-time code.
struct OTPLoginInfo {
    std::string email;
    // Holds whichever of the two was typed; the form has one field for both.
    std::string password;
};

// The `data` of the sign-in reply.
struct UserData {
    std::string token;
    std::int32_t projectID = 0;
    bool otpLogin = false;
    // Any id other than -1, including 0, makes State return Available.
    std::int32_t userID = -1;
    std::string userName;
    ENGINE_JSON_RECORD(UserData, token, projectID, otpLogin, userID, userName)

    LoginInfoState State() const { return userID == -1 ? LoginInfoState::Invalid : LoginInfoState::Available; }
    LoginInfoState GetState() const { return State(); }
    // Never returns None: otpLogin true gives OTP and false gives Password.
    OTPOrPassword OTPState() const { return otpLogin ? OTPOrPassword::OTP : OTPOrPassword::Password; }
    OTPOrPassword OTPPasswordState() const { return OTPState(); }
};

// The sign-in reply.
struct LoginResponseJSON {
    static constexpr std::int32_t kOk = 200;

    // Starts at 0, so a default-built reply does not equal kOk.
    std::int32_t code = 0;
    UserData data;
    std::string message;
    ENGINE_JSON_RECORD(LoginResponseJSON, code, data, message)
};

// Holder of the token sign-in reply; the reply body itself is a Response.
struct UserTokenResponse {
    struct Data {
        std::int32_t UserID = -1;
        std::string UserName;
        std::string Created;
        std::int32_t UserRole = 0;
        std::string Email;
        std::int32_t ProjectCreateLimit = 0;
        std::int32_t InviteUserLimit = 0;
        std::string ForgotPassToken;
        std::int32_t UserActiveStatus = 0;
        std::int32_t iat = 0;
        std::int32_t exp = 0;
        ENGINE_JSON_RECORD(Data, UserID, UserName, Created, UserRole, Email, ProjectCreateLimit,
                           InviteUserLimit, ForgotPassToken, UserActiveStatus, iat, exp)
    };
    struct Response {
        std::int32_t code = 0;
        Data data;
        std::string message;
        ENGINE_JSON_RECORD(Response, code, data, message)
    };

    Response response;
};

}  // namespace velmora
