/*
 * Feeds literal reply bodies to SignInReply::Form and SignInReply::Token and checks whether each
 * yields a value. Form reads the answer to a sent form, with keys such as userID and a token
 * inside data; Token reads the answer to a token sign-in, whose keys are spelled UserID and
 * UserName and which carries no token. The contents of an accepted reply are not compared here.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/signin/SignInReply.h"

namespace {

using velmora::SignInReply;

TEST(SignInReply, OnlyACompleteSuccessfulReplyIsASignIn) {
    struct Case {
        const char* reply;
        bool passes;
    };
    // The limits lie between neighbouring rows: user id 0 with an empty name passes, while -1 with
    // the same code and token fails.
    const Case cases[] = {
        {R"({"code":200,"data":{"token":"t","projectID":1,"otpLogin":false,"userID":7,"userName":"Ada"}})", true},
        {R"({"code":200,"data":{"token":"t","userID":0,"userName":""}})", true},
        // The fixture's refusal: HTTP 200, code 401, user id -1.
        {R"({"code":401,"data":{"token":"","userID":-1,"userName":""},"message":"Invalid"})", false},
        // An error envelope that still names a user.
        {R"({"code":401,"data":{"token":"t","userID":7,"userName":"Ada"}})", false},
        {R"({"code":200,"data":{"token":"t","userID":-1}})", false},
        {R"({"code":200,"data":{"token":"t","userID":-5}})", false},
        {R"({"code":200,"data":{"token":"","userID":7}})", false},  // no token to ask with
        {R"({"code":200,"data":{"token":"t"}})", false},             // no user id at all
        {R"({"code":200,"message":"ok"})", false},                   // no data
        {R"({"code":200,"data":null})", false},
        {R"({"code":200,"data":[{"userID":7,"token":"t"}]})", false},
        {R"({"data":{"token":"t","userID":7}})", false},  // no code
        {"<html>Service Unavailable</html>", false},
        {"", false},
        {R"({"code":200,"data":{"token":"t","userID":7)", false},  // cut off
    };
    // The trace prints the reply itself, because the rows have no names.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(SignInReply::Form(c.reply).has_value(), c.passes);
    }
}

TEST(SignInReply, ATokenSignInNeedsItsUserAndCode) {
    struct Case {
        const char* reply;
        bool passes;
    };
    // The user id decides, not the name: UserName alone fails under code 200. An accepted reply
    // needs no token.
    const Case cases[] = {
        {R"({"code":200,"data":{"UserID":7,"UserName":"Ada","Email":"ada@velmora.test"}})", true},
        {R"({"code":401,"data":{"UserID":7,"UserName":"Ada"}})", false},
        {R"({"code":200,"data":{"UserID":-1}})", false},
        {R"({"code":200,"data":{"UserName":"Ada"}})", false},
        {R"({"code":200,"message":"User found"})", false},
        {R"({"message":"Unknown or expired token"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(SignInReply::Token(c.reply).has_value(), c.passes);
    }
}

}  // namespace
