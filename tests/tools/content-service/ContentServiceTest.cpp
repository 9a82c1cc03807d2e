/*
 * Drives a content service, run as a separate process on this machine, over real HTTP and checks
 * status codes, headers and JSON replies. The ContentServiceTest fixture starts one process for
 * its suite, signs two users in once and keeps both tokens in static members, so its tests also
 * share whatever their requests store on that server. The size, fault and request-log tests start
 * processes of their own, because they need particular flags, a particular content folder or a
 * process they can stop. Expected ids, file names and statuses follow the sample data, so a change
 * there has to be matched here.
 */
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tools/sample-generator/SampleIds.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using velmora::testing::ContentServiceProcess;
using Json = nlohmann::json;
namespace ids = velmora::sample::ids;

// Opens the query with "?", while kPlatform begins with "&" and can only follow a query already
// begun. Together they give "?deviceType=ANDROID&engineVersionID=3&buildTypeID=1&platFormID=5".
constexpr const char* kArgs = "?deviceType=ANDROID&engineVersionID=3&buildTypeID=1";
constexpr const char* kPlatform = "&platFormID=5";

// The port is read once, here, so the service must have started before this is called. The caller
// owns the client.
std::unique_ptr<httplib::Client> ClientFor(const ContentServiceProcess& service) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", service.Port());
    client->set_url_encode(false);  // send every address exactly as the client builds it
    // Both limits are in seconds. A server that hangs yields an empty result rather than blocking
    // the run, which is why callers test the result before they use its status or body.
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    return client;
}

// Does not throw on bad input: no reply gives a null value and invalid text gives a discarded one.
// Neither is an object, so a caller covers both cases with a single is_object() check.
Json Parse(const httplib::Result& result) {
    return result ? Json::parse(result->body, nullptr, false) : Json();
}

// Reports failure as an empty string and asserts nothing itself; SetUpTestSuite checks the tokens
// it gets.
std::string SignIn(httplib::Client& client, const std::string& email, const std::string& secret) {
    const auto result = client.Post("/api/user/loginWithOtpOrPassword",
                                    httplib::Params{{"email", email}, {"password", secret}});
    const Json reply = Parse(result);
    return reply.is_object() ? reply["data"].value("token", "") : "";
}

// One server for the suite; the fault tests start their own.
class ContentServiceTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The start is asserted before the client is
    // made, since the client needs the port. Both tokens must be non-empty, otherwise the access
    // tests would be comparing requests without a user.
    static void SetUpTestSuite() {
        service_ = new ContentServiceProcess();
        ASSERT_TRUE(service_->Started()) << service_->Error();
        auto client = ClientFor(*service_);
        adaToken_ = SignIn(*client, "ada@velmora.test", "harbour-light-7");
        bramToken_ = SignIn(*client, "bram@velmora.test", "north-quay-8");
        ASSERT_FALSE(adaToken_.empty());
        ASSERT_FALSE(bramToken_.empty());
    }
    static void TearDownTestSuite() {
        delete service_;
        // Leaves no dangling pointer behind should the suite be set up again in the same run.
        service_ = nullptr;
    }
    // A new client for each test, so connections and client settings do not carry over. What
    // earlier tests stored on the server does.
    void SetUp() override { client_ = ClientFor(*service_); }

    // Static because GoogleTest builds a new fixture object for each test; ordinary members would
    // lose the process and the tokens between tests.
    static ContentServiceProcess* service_;
    static std::string adaToken_;
    static std::string bramToken_;
    std::unique_ptr<httplib::Client> client_;
};

ContentServiceProcess* ContentServiceTest::service_ = nullptr;
std::string ContentServiceTest::adaToken_;
std::string ContentServiceTest::bramToken_;

// How a reply spells its record: Lower is code, message and data; Upper is Code, Message and Data;
// CodeAndMessage is lower case without requiring data; Html is a page and is not parsed as JSON.
enum class Envelope { Lower, Upper, CodeAndMessage, Html };

struct AddressRow {
    const char* name;
    bool post;
    std::string path;  // "{T}" stands for Ada's token
    // Read for posts only, and may be empty there too, as in the "section end time" row.
    httplib::Params form;
    Envelope envelope;
};

// Replaces the first "{T}" and leaves a path without one unchanged, so rows ending in "token=" go
// out with an empty token. With the token "ab", "/x&token={T}" becomes "/x&token=ab". The path is
// taken by value because it is edited in place.
std::string WithToken(std::string path, const std::string& token) {
    const auto at = path.find("{T}");
    return at == std::string::npos ? path : path.replace(at, 3, token);
}

// Every address the client builds, in the exact form it builds it.
TEST_F(ContentServiceTest, EveryAddressAnswersWithItsReplyRecord) {
    // A private session to attach members and sections to.
    const Json created = Parse(client_->Post(
        ("/api/privateSession/createPrivateSession&token=" + adaToken_).c_str(),
        httplib::Params{{"PrivateSessionName", "Drill"}, {"VirtualUser", "False"}, {"OrganizationID", "3"}}));
    // Stops here if no session was created, because the id read next is needed by the member and
    // section rows.
    ASSERT_TRUE(created.is_object());
    const std::string session = std::to_string(created["Data"]["PrivateSessionID"].get<int>());
    // Copied into std::string so that "literal" + args compiles; two character pointers cannot be
    // added.
    const std::string args = kArgs;
    const std::string platform = kPlatform;
    // The whole record travels as text in one form field, "data". Its id names section 602, while
    // PanelPlacementsAreStoredPerProject saves under 603, so the two tests do not overwrite each
    // other's record on the shared server.
    const std::string placement =
        R"({"id":"1_101_602_SlidePanel","panelId":"1_101_602_SlidePanel","PartitionId":"velmora","ProjectID":1,)"
        R"("SpaceId":101,"TrainingSectionID":602,"Location":{"x":1,"y":1.5,"z":2},"panelScale":{"x":0.002,"y":0.002,"z":0.002}})";

    // The token is attached in three ways: after other query fields, after a bare "?", and with
    // "&" straight after the path. In the last form there is no "?", so by URL rules the token is
    // part of the path and the server has to split it off itself. Tidying these strings would drop
    // that coverage.
    const AddressRow rows[] = {
        {"sign-in",
         true,
         "/api/user/loginWithOtpOrPassword",
         {{"email", "ada@velmora.test"}, {"password", "harbour-light-7"}},
         Envelope::Lower},
        {"token sign-in", false, "/api/user/getUserIDForDeviceLogin?token={T}", {}, Envelope::Lower},
        {"device login page", false, "/api/device/login", {}, Envelope::Html},
        {"version check", false, "/api/version/checkVersionAvailability/1", {}, Envelope::CodeAndMessage},
        {"project details",
         false,
         "/api/project/projectDetailsbyprojectid/1/v1" + args + "&token={T}",
         {},
         Envelope::Lower},
        {"projects for user",
         false,
         "/api/project/getProjectsForUser/7/v1" + args + platform + "&token={T}",
         {},
         Envelope::Lower},
        {"public projects",
         false,
         "/api/project/getAllPublicProjects/v1" + args + platform + "&token=",
         {},
         Envelope::Lower},
        {"side-loaded project",
         false,
         "/api/project/getsideloadedproject/v1?projectKey=KIOSK-7F3A&engineVersionID=3&buildTypeID=1" +
             platform,
         {},
         Envelope::Lower},
        {"section object",
         false,
         "/api/project/701/getSectionObjectDetails?&engineVersionID=3&buildTypeID=1" + platform +
             "&token={T}",
         {},
         Envelope::Lower},
        {"gallery",
         false,
         "/api/project/getGalleryDataForProject/1/12?&engineVersionID=3&buildTypeID=1" + platform +
             "&token={T}",
         {},
         Envelope::Lower},
        {"360-image set",
         false,
         "/api/project/getGalleryDataForProject/1/13?&engineVersionID=3&buildTypeID=1" + platform +
             "&token={T}",
         {},
         Envelope::Lower},
        {"contacts",
         false,
         "/api/project/getContactDataForProject/1/16?&engineVersionID=3&buildTypeID=1" + platform +
             "&token={T}",
         {},
         Envelope::Lower},
        {"spaces",
         false,
         "/api/project/getAssetDataForProject3DSpace/1/11?&engineVersionID=3&buildTypeID=1" + platform +
             "&token={T}",
         {},
         Envelope::Lower},
        {"videos", false, "/api/project/getVideoDataForProject/1/14&token={T}", {}, Envelope::Lower},
        {"360 videos", false, "/api/project/getVideoDataForProject/1/15&token={T}", {}, Envelope::Lower},
        {"training menu",
         false,
         "/api/training/getTrainingSectionByProductID/501?&token={T}",
         {},
         Envelope::Upper},
        {"role play",
         false,
         "/api/training/product/601/getRolePlaySectionObjects?&token={T}",
         {},
         Envelope::Lower},
        {"mixed media",
         false,
         "/api/training/getSectionObjectsBySectionID/602?platformID=2&token={T}",
         {},
         Envelope::Upper},
        {"menu by guid",
         false,
         "/api/training/getTrainingSectionByProductUniqueID/"
         "7d4c9a2e-3b1f-4e8a-9c55-0a1b2c3d4e5f?platformID=2&token={T}",
         {},
         Envelope::Upper},
        {"feedback questions",
         false,
         "/api/privateSession/601/getQuestionsByTrainingSectionID&token={T}",
         {},
         Envelope::Upper},
        {"form responses",
         true,
         "/api/privateSession/addTrainingFormResponses&token={T}",
         {{"PSTrainingSectionID", "4001"}, {"UserID", "7"}, {"Data", R"({"trainingForms":[]})"}},
         Envelope::Upper},
        {"section info",
         true,
         "/api/privateSession/addPrivateSessionTrainingSectionInfo&token={T}",
         {{"PrivateSessionID", session}, {"TrainingSectionID", "601"}},
         Envelope::Upper},
        {"section end time",
         true,
         "/api/privateSession/4001/updatePrivateTrainingSectionEndTime&token={T}",
         {},
         Envelope::Upper},
        {"panel placements",
         false,
         "/api/PersistentStorage/GetLocationRecord?projectId=1&partitionId=velmora&token={T}",
         {},
         Envelope::Lower},
        {"save placement",
         true,
         "/api/PersistentStorage/CreateLocationRecord&token={T}",
         {{"data", placement}},
         Envelope::Lower},
        {"create session",
         true,
         "/api/privateSession/createPrivateSession&token={T}",
         {{"PrivateSessionName", "Second"}, {"VirtualUser", "True"}, {"OrganizationID", "3"}},
         Envelope::Upper},
        {"add member",
         true,
         "/api/privateSession/addUserToPrivateSession&token={T}",
         {{"UserID", "8"}, {"PrivateSessionID", session}, {"AssignedRoleID", "3"}},
         Envelope::Upper},
        {"server status", false, "/checkServerStatus", {}, Envelope::Lower},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = WithToken(row.path, adaToken_);
        const auto result = row.post ? client_->Post(path.c_str(), row.form) : client_->Get(path.c_str());
        // No reply at all ends the test, since the lines below dereference the result. A wrong
        // status only marks the row as failed and the loop goes on.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << result->body;
        // Handled before parsing, as a page is not JSON. The content type must match exactly, so a
        // charset suffix would fail.
        if (row.envelope == Envelope::Html) {
            EXPECT_EQ(result->get_header_value("Content-Type"), "text/html");
            continue;
        }
        const Json reply = Json::parse(result->body, nullptr, false);
        ASSERT_TRUE(reply.is_object()) << result->body;
        const bool upper = row.envelope == Envelope::Upper;
        EXPECT_TRUE(reply.contains(upper ? "Code" : "code"));
        EXPECT_TRUE(reply.contains(upper ? "Message" : "message"));
        // The version check is not asked for data; a reply that had it would still pass, because
        // its absence is not tested.
        if (row.envelope != Envelope::CodeAndMessage) {
            EXPECT_TRUE(reply.contains(upper ? "Data" : "data"));
        }
    }
}

// Separates two refusals: 401 when the token identifies nobody, 403 when it identifies a user who
// has no access to the content. Each row is requested four times: empty token, unknown token,
// Bram, Ada. The first row must answer 401, 401, 403 and 200.
TEST_F(ContentServiceTest, RefusesPrivateContentWithoutAValidToken) {
    struct Case {
        const char* path;  // "{T}" is replaced by the token under test
        // Expected for the empty token and for the unknown one alike, so the two must not be told
        // apart by status.
        int withoutToken;
        int withBramsToken;  // Bram is not a member of project 1
    };
    // The getProjectsForUser row differs from its neighbours: the 7 in its path is Ada's user id,
    // so Bram is asking for another user's list rather than for a project.
    const Case cases[] = {
        {"/api/project/projectDetailsbyprojectid/1/v1?deviceType=ANDROID&token={T}", 401, 403},
        {"/api/project/getProjectsForUser/7/v1?deviceType=ANDROID&token={T}", 401, 403},
        {"/api/project/getVideoDataForProject/1/14&token={T}", 401, 403},
        {"/api/project/getAssetDataForProject3DSpace/1/11?&token={T}", 401, 403},
        {"/api/project/701/getSectionObjectDetails?&token={T}", 401, 403},
        {"/api/training/getTrainingSectionByProductID/501?&token={T}", 401, 403},
        {"/api/PersistentStorage/GetLocationRecord?projectId=1&partitionId=velmora&token={T}", 401, 403},
        // Shared project: Bram is a member.
        {"/api/project/getContactDataForProject/2/22?&token={T}", 401, 200},
        // Public project: no token needed.
        {"/api/project/projectDetailsbyprojectid/3/v1?deviceType=ANDROID&token={T}", 200, 200},
        {"/api/project/getGalleryDataForProject/3/31?&token={T}", 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (const std::string& token : {std::string(), std::string("not-a-token")}) {
            const auto result = client_->Get(WithToken(c.path, token).c_str());
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, c.withoutToken);
        }
        const auto bram = client_->Get(WithToken(c.path, bramToken_).c_str());
        ASSERT_TRUE(bram);
        EXPECT_EQ(bram->status, c.withBramsToken);
        // Ada's 200 proves that the address itself works, so the refusals above are due to the
        // token and not to a mistyped path.
        const auto ada = client_->Get(WithToken(c.path, adaToken_).c_str());
        ASSERT_TRUE(ada);
        EXPECT_EQ(ada->status, 200);
    }
    // Posts of the private-session family need a signed-in user.
    const auto post = client_->Post(
        "/api/privateSession/createPrivateSession&token=",
        httplib::Params{{"PrivateSessionName", "x"}, {"VirtualUser", "False"}, {"OrganizationID", "3"}});
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 401);
}

// The request carries no token, only a project key. The reply supplies a token at its top level,
// beside "data" rather than inside it, and that token is then tried on the project's own content
// and on another project's.
TEST_F(ContentServiceTest, SideLoadedProjectCarriesATokenForThatProjectOnly) {
    const Json reply = Parse(client_->Get(
        "/api/project/getsideloadedproject/v1?projectKey=KIOSK-7F3A&engineVersionID=3&buildTypeID=1"
        "&platFormID=5"));
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply["data"]["ProjectId"], 4);
    const std::string token = reply.value("token", "");
    // Fatal, because the requests below would say nothing about project access if the token were
    // missing or malformed.
    ASSERT_EQ(token.size(), 32u);
    const auto own =
        client_->Get(("/api/project/getAssetDataForProject3DSpace/4/41?&token=" + token).c_str());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 200);
    const auto other =
        client_->Get(("/api/project/getAssetDataForProject3DSpace/1/11?&token=" + token).c_str());
    ASSERT_TRUE(other);
    // 403 rather than 401: the token is recognised but does not reach project 1.
    EXPECT_EQ(other->status, 403);
    const auto unknown =
        client_->Get("/api/project/getsideloadedproject/v1?projectKey=NOPE&engineVersionID=3");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

// A refused sign-in still has status 200. The refusal shows in the record: userID -1, otpLogin
// false, projectID 0 and an empty token. A client that looks at the status alone would take it for
// success.
TEST_F(ContentServiceTest, SignInWithPasswordOrOneTimeCode) {
    struct Case {
        const char* email;
        const char* secret;
        int userId;
        bool otpLogin;
        int projectId;
    };
    // The second row also shows that the letter case of the email does not matter, and that
    // signing in with a one-time code sets otpLogin.
    const Case cases[] = {
        {"ada@velmora.test", "harbour-light-7", 7, false, 1},
        {"ADA@velmora.test", "482913", 7, true, 1},
        {"bram@velmora.test", "771204", 8, true, 2},
        {"ada@velmora.test", "wrong", -1, false, 0},
        {"ada@velmora.test", "771204", -1, false, 0},  // Bram's code is not Ada's
        {"", "", -1, false, 0},
        {"kiosk@velmora.test", "", -1, false, 0},  // an account without a password cannot sign in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.secret);
        const auto result = client_->Post("/api/user/loginWithOtpOrPassword",
                                          httplib::Params{{"email", c.email}, {"password", c.secret}});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        const Json reply = Json::parse(result->body);
        EXPECT_EQ(reply["data"]["userID"], c.userId);
        EXPECT_EQ(reply["data"]["otpLogin"], c.otpLogin);
        EXPECT_EQ(reply["data"]["projectID"], c.projectId);
        // Ties the token to the outcome in both directions. For userId 7 the right side is false,
        // so a token must be present; for -1 it is true, so there must be none.
        EXPECT_EQ(reply["data"]["token"].get<std::string>().empty(), c.userId == -1);
    }
}

// Covers a token obtained by signing in and a device token that is part of the sample data. Unlike
// the password address, this one answers a failed sign-in with status 401.
TEST_F(ContentServiceTest, TokenSignInAcceptsIssuedAndDeviceTokens) {
    const Json issued =
        Parse(client_->Get(("/api/user/getUserIDForDeviceLogin?token=" + bramToken_).c_str()));
    EXPECT_EQ(issued["data"]["UserID"], 8);
    EXPECT_EQ(issued["data"]["Email"], "bram@velmora.test");
    const Json device = Parse(client_->Get("/api/user/getUserIDForDeviceLogin?token=dl-ada-5f2c9e"));
    EXPECT_EQ(device["data"]["UserName"], "Ada Lindqvist");
    for (const char* token : {"", "dl-unknown"}) {
        const auto result =
            client_->Get((std::string("/api/user/getUserIDForDeviceLogin?token=") + token).c_str());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 401);
    }
}

// The expected size is taken from the file on disk under DefaultRoot(), so the test holds as long
// as the suite's process serves that same folder.
TEST_F(ContentServiceTest, HeadReportsTheContentLength) {
    const std::string file = "/projects/1/spaces/harbour-office.glb";
    const auto size = std::filesystem::file_size(ContentServiceProcess::DefaultRoot() + "/storage" + file);
    // The size parameters must not alter the length reported for a model file; the same count is
    // expected with and without them.
    for (const std::string suffix : {"", "?w=128", "?h=180"}) {
        const auto head = client_->Head(("/storage" + file + suffix).c_str());
        ASSERT_TRUE(head);
        EXPECT_EQ(head->status, 200);
        EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(size));
        EXPECT_TRUE(head->body.empty());
    }
    const auto get = client_->Get(("/storage" + file + "?w=128").c_str());
    ASSERT_TRUE(get);
    EXPECT_EQ(get->body.size(), size);
    // A binary glTF file begins with these four characters, so the body is the model itself and
    // not some converted picture.
    EXPECT_EQ(get->body.substr(0, 4), "glTF");
    // Replies have a size too, so the client's size probe works on every address.
    const auto reply = client_->Head("/api/project/getAllPublicProjects/v1?deviceType=ANDROID&token=");
    ASSERT_TRUE(reply);
    EXPECT_GT(std::stoul(reply->get_header_value("Content-Length")), 0u);
}

// 400 marks a path refused for its form, 404 a well-formed path with no file behind it. The rows
// cover plain and escaped dots, an escaped slash, a single-dot segment, a doubled slash,
// backslashes and an empty remainder. The single dot and the doubled slash do not climb out of the
// folder but are refused as well, so a file is reached by one spelling.
TEST_F(ContentServiceTest, MediaPathsCannotLeaveTheirEndpoint) {
    const char* paths[] = {
        "/storage/../service/users.json",
        "/storage/%2e%2e/service/users.json",
        "/storage/projects/../../service/users.json",
        "/images/..%2fservice%2fusers.json",
        "/images/projects/1/./thumbnail.JPG",
        "/storage//projects/1/spaces/harbour-office.glb",
        "/storage/projects\\1\\spaces\\harbour-office.glb",
        "/storage/",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const auto result = client_->Get(path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        // Independent of the status: a reply marked 400 must not carry the contents of the user
        // records either.
        EXPECT_EQ(result->body.find("password"), std::string::npos);
    }
    const auto missing = client_->Get("/storage/projects/1/none.glb");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    // Each endpoint serves its own folder only.
    const auto wrongEndpoint = client_->Get("/images/projects/1/spaces/harbour-office.glb");
    ASSERT_TRUE(wrongEndpoint);
    EXPECT_EQ(wrongEndpoint->status, 404);
}

// Malformed ids give 400, well-formed ids that name nothing give 404. "+1" and "1e3" are forms a
// lenient number parser would accept, and 99999999999999 is above the 32-bit limit of 2147483647.
// A section id of -1 counts as a number and is merely unknown, hence 404.
TEST_F(ContentServiceTest, MalformedIdsAndUnknownAddressesAreRejected) {
    struct Case {
        std::string path;
        int status;
    };
    const Case cases[] = {
        {"/api/project/projectDetailsbyprojectid/abc/v1?&token=" + adaToken_, 400},
        {"/api/project/projectDetailsbyprojectid/+1/v1?&token=" + adaToken_, 400},
        {"/api/project/projectDetailsbyprojectid/1e3/v1?&token=" + adaToken_, 400},
        {"/api/project/projectDetailsbyprojectid/99999999999999/v1?&token=" + adaToken_, 400},
        {"/api/project/projectDetailsbyprojectid/99/v1?&token=" + adaToken_, 404},
        {"/api/project/getVideoDataForProject/1/x&token=" + adaToken_, 400},
        {"/api/project/getVideoDataForProject/1/99&token=" + adaToken_, 404},
        {"/api/project/-1/getSectionObjectDetails?&token=" + adaToken_, 404},
        {"/api/training/getTrainingSectionByProductUniqueID/bad.guid?platformID=2&token=" + adaToken_, 400},
        // A decoded "/" makes more segments, so the address is simply unknown.
        {"/api/training/getTrainingSectionByProductUniqueID/..%2f..?platformID=2&token=" + adaToken_, 404},
        {"/api/version/checkVersionAvailability/one", 400},
        {"/api/project/nothingHere/v1", 404},
        {"/api//project/getAllPublicProjects/v1", 404},
        {"/elsewhere", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = client_->Get(c.path.c_str());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        // Rejections must be JSON records too, so a client can show the message. On a body that is
        // not JSON, contains() gives false and the check fails without throwing.
        EXPECT_TRUE(Json::parse(result->body, nullptr, false).contains("message"));
    }
    // The address exists but is read with GET, so a post gets 405 instead of the 404 of an unknown
    // address.
    const auto wrongMethod = client_->Post("/api/project/getAllPublicProjects/v1", "", "text/plain");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(wrongMethod->status, 405);
    // A version may have a fractional part, in contrast to "one" in the table above, which is
    // malformed.
    const Json version = Parse(client_->Get("/api/version/checkVersionAvailability/2.5"));
    EXPECT_EQ(version["code"], 198);
}

// The training programme as the client walks it: each product's menu, by id and by GUID; every
// section of a menu from its route; every medium of a role-play section at its download address.
TEST_F(ContentServiceTest, TrainingProgrammeIsServedWhole) {
    // Uses EXPECT_TRUE because a fatal assertion returns without a value and so cannot be used in
    // a lambda that returns Json. With no reply the caller gets a null value.
    auto get = [&](const std::string& path) {
        const auto result = client_->Get(path.c_str());
        EXPECT_TRUE(result && result->status == 200) << path;
        return result ? Json::parse(result->body, nullptr, false) : Json();
    };
    // Begins with "&", so the paths below must already contain a "?", even a bare one, before it
    // is added.
    const std::string token = "&token=" + adaToken_;
    struct Product {
        int id;
        const char* guid;
        std::size_t entries;
    };
    // Ids, GUIDs and menu lengths come from the sample generator's own constants, so a new menu
    // entry there changes the expectation here without an edit.
    for (const Product& product : {Product{ids::kTrainingProduct, ids::kTrainingGuid, ids::kMenuEntryCount},
                                   Product{ids::kOneEntryProduct, ids::kOneEntryGuid, 1}}) {
        SCOPED_TRACE(product.id);
        const Json menu =
            get("/api/training/getTrainingSectionByProductID/" + std::to_string(product.id) + "?" + token);
        // Compares the two replies as whole JSON values, so the code, the message and each entry
        // must agree, not just the menu's length.
        EXPECT_EQ(get(std::string("/api/training/getTrainingSectionByProductUniqueID/") + product.guid +
                      "?platformID=2" + token),
                  menu);
        // An empty or short menu must fail here; the loop below would otherwise pass after
        // checking few entries or none.
        ASSERT_EQ(menu["Data"]["TrainingMenu"].size(), product.entries);
        for (const Json& entry : menu["Data"]["TrainingMenu"]) {
            const std::string section = std::to_string(entry["TrainingSectionID"].get<int>());
            const int type = entry["SectionID"];
            // The entry's SectionID picks the address: 6, 7 and 9 are read as section objects,
            // other values as role play. An entry with SectionID 7 therefore goes to
            // getSectionObjectsBySectionID, one with 8 to getRolePlaySectionObjects.
            const Json reply =
                type == 6 || type == 7 || type == 9
                    ? get("/api/training/getSectionObjectsBySectionID/" + section + "?platformID=2" + token)
                    : get("/api/training/product/" + section + "/getRolePlaySectionObjects?" + token);
            // A key both kinds of reply spell alike, which "data" and "Data" are not, so one check
            // serves both routes.
            EXPECT_TRUE(reply.contains("UpdatedOn")) << section;
        }
    }
    const Json rolePlay = get("/api/training/product/601/getRolePlaySectionObjects?" + token);
    std::set<std::string> types;
    for (const Json& node : rolePlay["data"]) {
        for (const Json& medium : node["mediaFiles"]) {
            const std::string path = medium["MediaFilePath"];
            // The text "undefined" stands in the record where a medium has no file, so there is
            // nothing to download.
            if (path == "undefined")
                continue;
            const int content = medium["ContentTypeID"];
            // Content types 1 and 7 are fetched from the image endpoint with a width, others from
            // storage. The stored path brings its own leading slash: "/a.jpg" with type 1 becomes
            // "/images/a.jpg?w=400".
            const std::string address =
                content == 1 || content == 7 ? "/images" + path + "?w=400" : "/storage" + path;
            const auto file = client_->Get(address.c_str());
            ASSERT_TRUE(file);
            EXPECT_EQ(file->status, 200) << address;
            types.insert(file->get_header_value("Content-Type"));
        }
    }
    // Equality of sets checks both directions: each of the two types turned up at least once, and
    // no third one did. It also fails if the loops found nothing to fetch.
    EXPECT_EQ(types, (std::set<std::string>{"audio/wav", "image/jpeg"}));
}

TEST_F(ContentServiceTest, CompleteAddressesInRepliesPointAtThisServer) {
    const Json details =
        Parse(client_->Get(("/api/project/701/getSectionObjectDetails?&token=" + adaToken_).c_str()));
    const std::string url = details["data"]["AssetBundleURL"];
    // rfind with position 0 matches at the start only, so this is a "begins with" test. It is
    // fatal because the next step cuts the base off by length, which gives a proper path only if
    // the prefix is really there.
    ASSERT_EQ(url.rfind(service_->StorageUrl() + "/", 0), 0u) << url;
    // The client is already bound to the host, so the full address is reduced to its path before
    // the request.
    const auto archive = client_->Get(url.substr(service_->BaseUrl().size()).c_str());
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->status, 200);

    const Json videos =
        Parse(client_->Get(("/api/project/getVideoDataForProject/1/15&token=" + adaToken_).c_str()));
    const std::string video = videos["data"]["assetdata"][0]["MediaFilePath"];
    EXPECT_EQ(video.rfind(service_->StorageUrl(), 0), 0u) << video;
    EXPECT_EQ(video.find("@@"), std::string::npos);
}

TEST_F(ContentServiceTest, PanelPlacementsAreStoredPerProject) {
    // Each call sends the same id and changes only x, so a second save must replace the first.
    // std::to_string writes 4.0 as "4.000000", which is a valid JSON number.
    auto save = [this](double x) {
        const std::string record =
            R"({"id":"1_101_603_SlidePanel","panelId":"1_101_603_SlidePanel",)"
            R"("PartitionId":"velmora","ProjectID":1,"SpaceId":101,"TrainingSectionID":603,)"
            R"("Location":{"x":)" +
            std::to_string(x) +
            R"(,"y":1,"z":2},)"
            R"("panelScale":{"x":0.003,"y":0.003,"z":0.003}})";
        return client_->Post(("/api/PersistentStorage/CreateLocationRecord&token=" + adaToken_).c_str(),
                             httplib::Params{{"data", record}});
    };
    ASSERT_EQ(save(1.0)->status, 200);
    ASSERT_EQ(save(4.0)->status, 200);  // same id: replaces the first
    const Json list = Parse(client_->Get(
        ("/api/PersistentStorage/GetLocationRecord?projectId=1&partitionId=velmora&token=" + adaToken_)
            .c_str()));
    // Filtered by id because the server is shared and may hold placements from other tests. The
    // count catches both a duplicate, giving 2, and a lost record, giving 0, where the checks
    // inside the loop would not run.
    int matches = 0;
    for (const auto& record : list["data"]) {
        if (record["id"] == "1_101_603_SlidePanel") {
            ++matches;
            EXPECT_DOUBLE_EQ(record["Location"]["x"].get<double>(), 4.0);
            EXPECT_DOUBLE_EQ(record["panelScale"]["z"].get<double>(), 0.003);
            // The test does not send this field, so its presence shows that the service added it
            // to the stored record.
            EXPECT_TRUE(record.contains("_rid"));
        }
    }
    EXPECT_EQ(matches, 1);
    const auto bad = client_->Post(("/api/PersistentStorage/CreateLocationRecord&token=" + adaToken_).c_str(),
                                   httplib::Params{{"data", "{not json"}});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    // The record is valid JSON and Bram is signed in; what he lacks is access to project 1. The
    // expected status is therefore 403, not 400 or 401.
    const auto foreign =
        client_->Post(("/api/PersistentStorage/CreateLocationRecord&token=" + bramToken_).c_str(),
                      httplib::Params{{"data", R"({"id":"a","PartitionId":"velmora","ProjectID":1})"}});
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 403);
}

// Follows one session: create it, attach a section under the id the server gave, then try an id it
// did not give. The unknown case relies on 1 not being among the issued session ids.
TEST_F(ContentServiceTest, PrivateSessionsKnowTheirOwnIds) {
    const Json created = Parse(client_->Post(
        ("/api/privateSession/createPrivateSession&token=" + adaToken_).c_str(),
        httplib::Params{
            {"PrivateSessionName", "Evening drill"}, {"VirtualUser", "False"}, {"OrganizationID", "3"}}));
    const int session = created["Data"]["PrivateSessionID"];
    const Json info = Parse(client_->Post(
        ("/api/privateSession/addPrivateSessionTrainingSectionInfo&token=" + adaToken_).c_str(),
        httplib::Params{{"PrivateSessionID", std::to_string(session)}, {"TrainingSectionID", "601"}}));
    EXPECT_GT(info["Data"]["PSTrainingSectionID"].get<int>(), 0);
    const auto unknown =
        client_->Post(("/api/privateSession/addUserToPrivateSession&token=" + adaToken_).c_str(),
                      httplib::Params{{"UserID", "8"}, {"PrivateSessionID", "1"}, {"AssignedRoleID", "3"}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    // The session name and the organisation are left out, which makes the post incomplete: 400,
    // not the 404 of an unknown session.
    const auto missing =
        client_->Post(("/api/privateSession/createPrivateSession&token=" + adaToken_).c_str(),
                      httplib::Params{{"VirtualUser", "False"}});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 400);
}

// ---- Size checks of large files: a server of their own --------------------------------------

// What the process has read so far, files and sockets alike ("rchar" of /proc/PID/io).
std::uint64_t BytesReadBy(pid_t pid) {
    // The file holds one "name: value" pair per line, so reading a word and a number in turn walks
    // through it. Needs Linux's /proc.
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    // Marks the test as failed but lets the function return a number, which a fatal assertion
    // could not do here.
    ADD_FAILURE() << "no read count for process " << pid;
    return 0;
}

TEST(ContentServiceSizeCheck, ReadsNothingOfTheFile) {
    // A copy of the sample's records beside one large file (sparse, so it costs no disk).
    test_support::TempFolder root;
    std::filesystem::copy(ContentServiceProcess::DefaultRoot() + "/service", root.path() / "service",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root.path() / "storage");
    constexpr std::uintmax_t kSize = 32u * 1024 * 1024;
    // resize_file needs an existing file, so an empty one is created and closed first and then
    // stretched to 32 MiB.
    std::ofstream(root.path() / "storage/large.glb").close();
    std::filesystem::resize_file(root.path() / "storage/large.glb", kSize);
    ContentServiceProcess service(ContentServiceProcess::DefaultBinary(), root.path().string(), {});
    ASSERT_TRUE(service.Started()) << service.Error();
    auto client = ClientFor(service);

    // The counter runs from the start of the process and includes loading the records. Only the
    // difference across the HEAD request is of interest, so both readings must stay directly
    // around it, before the full download.
    const std::uint64_t before = BytesReadBy(service.Pid());
    const auto head = client->Head("/storage/large.glb");
    const std::uint64_t read = BytesReadBy(service.Pid()) - before;
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(kSize));
    EXPECT_EQ(head->get_header_value("Content-Type"), "model/gltf-binary");
    EXPECT_TRUE(head->body.empty());
    // The limit of 65536 bytes leaves ample room for the request itself and other small reads, yet
    // is 1/512 of the file's 33554432 bytes, so reading the file to find its length would exceed
    // it.
    EXPECT_LT(read, 64u * 1024) << "the size check read " << read << " bytes";

    const auto get = client->Get("/storage/large.glb");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->body.size(), kSize);
    const auto missing = client->Head("/storage/missing.glb");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

// ---- Fault flags: each case runs its own server ------------------------------------------------

TEST(ContentServiceFaults, FailPatternAnswers500ForMatchingPathsOnly) {
    ContentServiceProcess service({"--fail", "getAllPublicProjects"});
    ASSERT_TRUE(service.Started()) << service.Error();
    auto client = ClientFor(service);
    const auto failing = client->Get("/api/project/getAllPublicProjects/v1?deviceType=ANDROID&token=");
    ASSERT_TRUE(failing);
    EXPECT_EQ(failing->status, 500);
    // An injected failure still has a JSON record as its body; parse() would throw on anything
    // else and fail the test.
    EXPECT_TRUE(Json::parse(failing->body).contains("code"));
    const auto working = client->Get("/checkServerStatus");
    ASSERT_TRUE(working);
    EXPECT_EQ(working->status, 200);
}

// The two ends of the range have certain outcomes, so single requests suffice. An API address and
// a media file are both tried, since the rate must apply to either kind.
TEST(ContentServiceFaults, FailRateOneFailsEverythingAndZeroNothing) {
    for (const auto& [rate, status] : {std::pair{"1", 500}, std::pair{"0", 200}}) {
        ContentServiceProcess service({"--fail-rate", rate});
        ASSERT_TRUE(service.Started()) << service.Error();
        auto client = ClientFor(service);
        for (const char* path : {"/checkServerStatus", "/storage/projects/1/spaces/harbour-office.glb"}) {
            const auto result = client->Get(path);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, status) << path;
        }
    }
}

// With independent draws, 60 requests at 0.5 give about 30 failures with a standard deviation near
// 3.9. The accepted range of 6 to 54 lies more than six deviations to each side, so a failure by
// chance is very unlikely, while a rate stuck at 0 or 1 is caught.
TEST(ContentServiceFaults, FailRateHalfFailsSomeRequests) {
    ContentServiceProcess service({"--fail-rate", "0.5"});
    ASSERT_TRUE(service.Started()) << service.Error();
    auto client = ClientFor(service);
    int failed = 0;
    for (int i = 0; i < 60; ++i) {
        failed += client->Get("/checkServerStatus")->status == 500 ? 1 : 0;
    }
    EXPECT_GT(failed, 5);
    EXPECT_LT(failed, 55);
}

TEST(ContentServiceFaults, SlowDelaysEveryResponse) {
    ContentServiceProcess service({"--slow-ms", "300"});
    ASSERT_TRUE(service.Started()) << service.Error();
    auto client = ClientFor(service);
    // Taken after the service has started, so that only the request is timed. There is no upper
    // limit, so a slow machine does not fail the test.
    const auto start = std::chrono::steady_clock::now();
    const auto result = client->Get("/checkServerStatus");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
}

TEST(ContentServiceFaults, DropAfterBytesCutsLongBodies) {
    ContentServiceProcess service({"--drop-after-bytes", "1000"});
    ASSERT_TRUE(service.Started()) << service.Error();
    auto client = ClientFor(service);
    const std::string archive = "/storage/projects/1/spaces/harbour-office.glb";
    const auto cut = client->Get(archive.c_str());
    EXPECT_FALSE(cut);  // the connection closed before the announced length arrived
    // HEAD has no body to cut, so it still announces the full length. Being above 1000, that
    // length confirms the file was long enough for the cut above to take effect.
    const auto head = client->Head(archive.c_str());
    ASSERT_TRUE(head);
    EXPECT_GT(std::stoul(head->get_header_value("Content-Length")), 1000u);
    // The status reply is shorter than the limit and must arrive whole.
    const auto small = client->Get("/checkServerStatus");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->status, 200);
}

TEST(ContentServiceFaults, BandwidthHoldsEveryBodyToTheRateAndSendsItWhole) {
    const std::string archive = "/storage/projects/1/spaces/harbour-office.glb";
    std::size_t size = 0;
    {
        // In a block of its own so that this process ends before the limited one starts. Its only
        // task is to supply the file's size, from which the rate is worked out.
        ContentServiceProcess unlimited;
        ASSERT_TRUE(unlimited.Started()) << unlimited.Error();
        const auto head = ClientFor(unlimited)->Head(archive.c_str());
        ASSERT_TRUE(head);
        size = std::stoul(head->get_header_value("Content-Length"));
    }
    // Two bodies a second: each takes about half a second.
    ContentServiceProcess service({"--bandwidth", std::to_string(2 * size)});
    ASSERT_TRUE(service.Started()) << service.Error();
    auto client = ClientFor(service);
    const auto start = std::chrono::steady_clock::now();
    const auto result = client->Get(archive.c_str());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body.size(), size);
    // For a file of 1000000 bytes the flag is 2000000 and the transfer takes about 500 ms. Asking
    // for 400 leaves room for uneven pacing, but a transfer without a limit would finish far
    // sooner.
    EXPECT_GE(elapsed, std::chrono::milliseconds(400));
}

// A service that cannot honour its settings must not start at all. The rows are a rate above 1, a
// delay that is no number, a pattern with an unclosed bracket, an unknown flag, a bandwidth of
// zero and a log in a folder that does not exist. The last case has no flags but a missing content
// folder.
TEST(ContentServiceFaults, BadCommandLinesAndMissingContentStopTheService) {
    const std::vector<std::vector<std::string>> bad = {
        {"--fail-rate", "2"}, {"--slow-ms", "soon"}, {"--fail", "("},
        {"--bogus", "1"},     {"--bandwidth", "0"},  {"--request-log", "/nonexistent-folder/requests.log"}};
    for (const auto& args : bad) {
        ContentServiceProcess service(args);
        EXPECT_FALSE(service.Started()) << args[0];
    }
    ContentServiceProcess empty(ContentServiceProcess::DefaultBinary(), "/nonexistent-sample", {});
    EXPECT_FALSE(empty.Started());
}

// False once the process is gone, or is a zombie that its new parent has not reaped yet.
bool IsRunning(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // No readable stat file means the process no longer exists.
    if (!std::getline(stat, line)) {
        return false;
    }
    // The line reads "pid (name) state ...", and the name may itself contain spaces and brackets,
    // so the last ")" is the one to look for. In "42 (a) b) S 1" it is the one after "b", and the
    // state "S" stands two characters further on.
    const auto end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] != 'Z';
}

// Three processes take part: this test, a forked starter and the service the starter launches. The
// pipe brings the service's pid back here, because the starter's object exists only in its own
// memory.
TEST(ContentServiceFaults, EndsWhenTheProcessThatStartedItIsKilled) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        // A test process that dies without stopping its service.
        close(pipeFds[0]);
        ContentServiceProcess service;
        // A failed start is sent as -1, so the parent gets an answer instead of waiting for one.
        const pid_t pid = service.Started() ? service.Pid() : -1;
        if (write(pipeFds[1], &pid, sizeof pid) != sizeof pid) {
            _exit(1);
        }
        // Keeps the starter alive until it is killed. Both ways out use _exit, because returning
        // would let this copy carry on with the remaining tests.
        pause();
        _exit(0);
    }
    // The parent's own copy of the write end has to go, or read() could not report end of file
    // when the starter dies without writing.
    close(pipeFds[1]);
    pid_t pid = -1;
    const bool told = read(pipeFds[0], &pid, sizeof pid) == sizeof pid;
    close(pipeFds[0]);
    // SIGKILL cannot be caught, so no destructor in the starter gets a chance to stop the service.
    // waitpid then reaps the starter.
    kill(starter, SIGKILL);
    waitpid(starter, nullptr, 0);
    // Checked only after the pipe is closed and the starter is gone, so a failure here leaves
    // neither behind.
    ASSERT_TRUE(told && pid > 0);

    // The service may need a moment to notice. The loop looks every 20 ms and leaves as soon as
    // the process is gone, waiting two seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (IsRunning(pid) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(IsRunning(pid));
    // Clears away a service that outlived its starter, so that a failed test does not leave it
    // running.
    if (IsRunning(pid)) {
        kill(pid, SIGKILL);
    }
}

TEST(ContentServiceFaults, StopsCleanlyOnTerminate) {
    ContentServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Error();
    const int status = service.Stop();
    // Tells a process that ended by itself from one ended by a signal; the exit code has meaning
    // only in the first case.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// ---- Request log -------------------------------------------------------------------------------

TEST(ContentServiceRequestLog, WritesEachRequestWithItsTokenBeforeReplying) {
    // Created before the service and so removed after it, which keeps the log's folder in place
    // while the process runs.
    test_support::TempFolder folder;
    const std::string log = (folder.path() / "requests.log").string();
    ContentServiceProcess service({"--request-log", log});
    ASSERT_TRUE(service.Started()) << service.Error();
    auto client = ClientFor(service);
    struct Row {
        const char* name;
        bool post;
        const char* path;
        httplib::Params form;
        // The complete log line: method, address exactly as sent, then " token=..." if a non-empty
        // token was found.
        const char* line;
    };
    // The token is picked up from a query, from "&token=" directly after the path and from a form
    // field. An empty token adds nothing to the line, and of the form only the token appears, not
    // the session name.
    const Row rows[] = {
        {"no token", false, "/checkServerStatus", {}, "GET /checkServerStatus"},
        {"token query",
         false,
         "/api/user/getUserIDForDeviceLogin?token=dl-ada-5f2c9e",
         {},
         "GET /api/user/getUserIDForDeviceLogin?token=dl-ada-5f2c9e token=dl-ada-5f2c9e"},
        {"token straight after the path",
         false,
         "/api/project/getVideoDataForProject/1/15&token=abc",
         {},
         "GET /api/project/getVideoDataForProject/1/15&token=abc token=abc"},
        {"empty token",
         false,
         "/api/project/getAllPublicProjects/v1?deviceType=ANDROID&token=",
         {},
         "GET /api/project/getAllPublicProjects/v1?deviceType=ANDROID&token="},
        {"token form field",
         true,
         "/api/privateSession/createPrivateSession",
         {{"PrivateSessionName", "Drill"}, {"token", "form-7"}},
         "POST /api/privateSession/createPrivateSession token=form-7"},
    };
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = row.post ? client->Post(row.path, row.form) : client->Get(row.path);
        ASSERT_TRUE(result);
        // Read as soon as the reply is in: the line must already be there.
        expected.push_back(row.line);
        // Compares the whole log after each request: two lines after the second row, five after
        // the last. A missing, extra or misplaced line is thus reported at the request that caused
        // it.
        EXPECT_EQ(ContentServiceProcess::RequestLogLines(log), expected);
    }
}

}  // namespace
