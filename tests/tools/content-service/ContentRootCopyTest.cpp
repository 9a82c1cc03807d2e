/*
 * Checks that a change to a reply's version stamp in a copied content folder reaches clients of a
 * running content service, and that the source folder stays untouched. The main test starts the
 * service on the copy, signs in for a token, then for each address compares the served stamp with
 * the one on disk before and after a bump. The second test covers the failure results: missing
 * replies, a reply without a stamp and a missing source folder.
 */
#include "tests/support/ContentRootCopy.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tools/sample-generator/SampleIds.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using test_support::ContentRootCopy;
using velmora::testing::ContentServiceProcess;
using Json = nlohmann::json;
namespace ids = velmora::sample::ids;
namespace replies = velmora::content::replies;

// Reads in binary so that comparisons are byte for byte; a file that cannot be opened gives an
// empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One way of asking for a reply: folder and id find its file in the copy, address requests the
// same reply from the service.
struct StampCase {
    const char* name;
    const char* folder;
    int id;
    std::string address;  // "{T}" stands for the token
    bool inData;          // the stamp is Data.UpdatedOn
};

// A bumped stamp is what the fixture serves on the copy from the next request on, for every way
// the reply is asked for; the generated sample itself keeps its stamp.
TEST(ContentRootCopyTest, FixtureOnTheCopyServesTheBumpedStamp) {
    // Declared before the service so that it is destroyed after it: the process stops before its
    // folder is removed.
    ContentRootCopy copy;
    ASSERT_TRUE(copy.Copied());
    ContentServiceProcess service(ContentServiceProcess::DefaultBinary(), copy.Root().string(), {});
    ASSERT_TRUE(service.Started()) << service.Error();
    httplib::Client client("127.0.0.1", service.Port());
    // The addresses are sent as written, without the client encoding them again.
    client.set_url_encode(false);
    const auto signIn =
        client.Post("/api/user/loginWithOtpOrPassword",
                    httplib::Params{{"email", "ada@velmora.test"}, {"password", "harbour-light-7"}});
    ASSERT_TRUE(signIn);
    const std::string token = Json::parse(signIn->body)["data"]["token"];

    // Both menu rows are served from the same file, so the second finds the stamp that the first
    // one bumped. That is why the loop compares with the copy's current stamp and not with the
    // generated one.
    const StampCase cases[] = {
        {"role play", replies::kRolePlay, ids::kRolePlaySection,
         "/api/training/product/601/getRolePlaySectionObjects?&token={T}", false},
        {"menu by product", replies::kTrainingMenu, ids::kTrainingProduct,
         "/api/training/getTrainingSectionByProductID/501?&token={T}", true},
        {"menu by GUID", replies::kTrainingMenu, ids::kTrainingProduct,
         std::string("/api/training/getTrainingSectionByProductUniqueID/") + ids::kTrainingGuid +
             "?&token={T}",
         true},
        {"slides", replies::kMixedMedia, ids::kSlidesSection,
         "/api/training/getSectionObjectsBySectionID/602?platformID=2&token={T}", false},
    };
    std::string previous;
    for (const StampCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::string address = row.address;
        // 3 is the length of "{T}"; a row without that placeholder would make replace throw.
        address.replace(address.find("{T}"), 3, token);
        // Makes a new request on each call, so calling it before and after the bump shows whether
        // the running service picks up the change.
        auto served = [&] {
            const auto result = client.Get(address);
            EXPECT_TRUE(result && result->status == 200);
            const Json reply = result ? Json::parse(result->body) : Json();
            return (row.inData ? reply["Data"] : reply)["UpdatedOn"].get<std::string>();
        };
        // UpdatedOn returns an optional, and an empty one equals no string, so this also fails if
        // the file has no stamp.
        EXPECT_EQ(served(), copy.UpdatedOn(row.folder, row.id));
        // The stamps count up in seconds across rows: 2030-01-01T00:00:00Z for the first,
        // 00:00:01Z for the next.
        const auto bumped = copy.BumpUpdatedOn(row.folder, row.id);
        ASSERT_TRUE(bumped);
        EXPECT_NE(*bumped, ids::kTrainingUpdatedOn);
        EXPECT_NE(*bumped, previous);  // every bump is a new stamp
        previous = *bumped;
        EXPECT_EQ(served(), *bumped);
        EXPECT_EQ(copy.UpdatedOn(row.folder, row.id), *bumped);
    }
    // This is the source of the file that the role-play row changed in the copy.
    const std::filesystem::path original =
        std::filesystem::path(ContentServiceProcess::DefaultRoot()) / "service/replies/rolePlay/601.json";
    EXPECT_EQ(Json::parse(ReadText(original))["UpdatedOn"], ids::kTrainingUpdatedOn);
}

TEST(ContentRootCopyTest, MissingRepliesAndSourcesAreReported) {
    ContentRootCopy copy;
    ASSERT_TRUE(copy.Copied());
    EXPECT_FALSE(copy.UpdatedOn(replies::kRolePlay, 999));
    // The bump reads the reply before it writes, so a missing one gives nothing and no file is
    // created, as the next check confirms.
    EXPECT_FALSE(copy.BumpUpdatedOn(replies::kTrainingMenu, 999));
    EXPECT_FALSE(std::filesystem::exists(copy.ReplyPath(replies::kTrainingMenu, 999)));
    // A reply without any stamp is left as it is.
    const auto feedback = copy.ReplyPath(replies::kFeedbackQuestions, ids::kRolePlaySection);
    // Saving would lay the JSON out anew with an indent of two, so comparing the raw text can
    // reveal a rewrite even where the values stay equal.
    const std::string before = ReadText(feedback);
    EXPECT_FALSE(
        copy.SetUpdatedOn(replies::kFeedbackQuestions, ids::kRolePlaySection, "2031-01-01T00:00:00Z"));
    EXPECT_EQ(ReadText(feedback), before);

    // The copy reports its failure through an error code, so a missing source shows in Copied()
    // and does not throw.
    EXPECT_FALSE(ContentRootCopy("/nonexistent/velmora-sample").Copied());
}

}  // namespace
