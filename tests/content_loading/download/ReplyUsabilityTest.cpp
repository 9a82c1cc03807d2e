// What a file fetch does with a service it cannot reach, with a reply it cannot use, and with
// the temporary files that killed transfers leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/UserProjects.h"
#include "engine/storage/Hash128.h"
#include "tests/content_loading/download/DownloadServer.h"
#include "tests/content_loading/download/DownloadTestSupport.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using download_test::FetchOutcome;
using download_test::FilesUnder;
using storage_test::ReadAll;
using storage_test::WriteAll;

// An address on a loopback port that nothing listens on: connections are refused.
std::string RefusedUrl(const std::string& path) {
    test_support::LoopbackServer probe;
    probe.Start();
    // The port number is copied out while the probe still holds it. The probe ends with the
    // function, and the returned address then points at a port without a listener.
    const int port = probe.port();
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

class ReplyUsabilityTest : public ::testing::Test {
protected:
    // The callbacks write into the local outcome, so the fetch has to end before the function
    // returns. A fetch that reports nothing within the default ten seconds fails the expectation
    // here rather than hanging the test.
    FetchOutcome FetchToEnd(const std::string& url, const CachedAsset& key, FetchRules rules = {}) {
        FetchOutcome outcome;
        harness_.downloads().DownloadOrGetFromCache(url, key, outcome.OnComplete(), outcome.OnError(),
                                                    outcome.OnStart(), std::move(rules));
        EXPECT_TRUE(harness_.StepUntil([&] { return outcome.Ended(); }));
        return outcome;
    }
    // Tests plant and read cached files at the path the cache itself computes, so they do not
    // repeat its folder layout.
    std::string PathOf(const CachedAsset& key) const {
        return CacheManagerExtensions::GetCachedAssetPath(key, "");
    }

    const CachedAsset reply_{
        {"3", "Project"}, CachedAssetType::CachedResponses, engine::Hash128::Compute("Project")};
    const CachedAsset media_{
        {"3", "Thumb"}, CachedAssetType::ProjectTextures, engine::Hash128::Compute("v1")};
    // Declared before the harness, so the server is destroyed last and still answers while the
    // managers are being torn down.
    download_test::DownloadServer server_;
    download_test::Harness harness_;
};

// A service that cannot be reached (no HTTP status at all) is offline for that fetch; a service
// that answers with an error status is not.
TEST_F(ReplyUsabilityTest, AnUnreachableServiceServesTheCachedCopy) {
    const std::string refused = RefusedUrl("/reply/project");
    // The address refuses connections in every row; only the stored copy and the rule change. With
    // the rule on, the fetch behaves as if offline: it serves the copy, or reports
    // ContentUnavailable when there is none. With the rule off, the failure itself is reported
    // although a copy exists. The kind in the first row is not compared, since that row is served.
    struct Case {
        const char* name;
        bool cached;
        bool offlineWhenUnreachable;
        bool served;
        DownloadErrors kind;
    } cases[] = {
        {"cached copy served", true, true, true, DownloadErrors::NetworkHttpError},
        {"no copy: as offline", false, true, false, DownloadErrors::ContentUnavailable},
        {"status check: the failure", true, false, false, DownloadErrors::NetworkHttpError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows use the same key, so a copy planted for one row would otherwise answer the
        // next.
        fs::remove_all(harness_.CacheRoot());
        if (c.cached) {
            fs::create_directories(fs::path(PathOf(reply_)).parent_path());
            WriteAll(PathOf(reply_), "{\"stored\":true}");
        }
        const FetchOutcome outcome =
            FetchToEnd(refused, reply_, {.check = {}, .offlineWhenUnreachable = c.offlineWhenUnreachable});
        EXPECT_EQ(outcome.completions, c.served ? 1 : 0);
        if (c.served) {
            EXPECT_EQ(outcome.bytes, "{\"stored\":true}");
        } else {
            EXPECT_EQ(outcome.kind, c.kind);
        }
        if (c.offlineWhenUnreachable) {
            EXPECT_EQ(outcome.starts, 0) << "no transfer after a probe that reached nothing";
        }
    }
}

TEST_F(ReplyUsabilityTest, AnErrorStatusIsNoReasonToServeTheCachedCopy) {
    fs::create_directories(fs::path(PathOf(reply_)).parent_path());
    WriteAll(PathOf(reply_), "{\"stored\":true}");
    // The 404 is an answer, so the service counts as reached. The stored copy is neither handed
    // out nor touched, which the last expectation checks on disk.
    const FetchOutcome outcome = FetchToEnd(server_.Url("/fail/project"), reply_);
    EXPECT_EQ(outcome.completions, 0);
    EXPECT_EQ(outcome.kind, DownloadErrors::NetworkHttpError);
    EXPECT_EQ(ReadAll(PathOf(reply_)), "{\"stored\":true}");
}

// Replies that arrive with a success status but cannot be used never replace the cached copy.
TEST_F(ReplyUsabilityTest, AnUnusableReplyLeavesTheCachedCopy) {
    // The copy each row starts from: a valid reply for project 3, the id the check asks for. After
    // a refused row the file must still hold exactly this text.
    const std::string good = R"({"code":200,"data":{"ProjectId":3,"ProjectName":"Showroom"},"message":""})";
    // Every body arrives with status 200, so only the check can refuse it. Valid JSON is not
    // enough: the record with id 4 is refused because project 3 was asked for, and "3" as text is
    // refused because the id must be a number. The last row has code 0 but a matching record and
    // is accepted, so the data decides and not the code.
    struct Case {
        const char* name;
        const char* body;
        bool usable;
    } cases[] = {
        {"error envelope", R"({"code":500,"data":null,"message":"Internal error"})", false},
        {"envelope without data", R"({"code":200,"message":"ok"})", false},
        {"HTML page", "<html><body>Maintenance</body></html>", false},
        {"truncated JSON", R"({"code":200,"data":{"ProjectId":3,"ProjectN)", false},
        {"data of the wrong type", R"({"code":200,"data":"3","message":""})", false},
        {"another project's record", R"({"code":200,"data":{"ProjectId":4},"message":""})", false},
        {"an id that is text", R"({"code":200,"data":{"ProjectId":"3"},"message":""})", false},
        {"a code that says failure decides nothing", R"({"code":0,"data":{"ProjectId":3},"message":""})",
         true},
    };
    int served = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(fs::path(PathOf(reply_)).parent_path());
        WriteAll(PathOf(reply_), good);
        // Each row gets its own name, reply1 to reply8, so no body is served under an address used
        // by an earlier row.
        const std::string name = "reply" + std::to_string(++served);
        server_.SetMedia(name, c.body);
        const FetchOutcome outcome =
            FetchToEnd(server_.Url("/media/") + name, reply_, {.check = ReplyChecks::Project(3)});
        EXPECT_EQ(outcome.completions, c.usable ? 1 : 0);
        // A usable reply replaces the stored copy even though that copy was valid, so a copy on
        // disk does not stop this kind of key from being fetched again.
        EXPECT_EQ(ReadAll(PathOf(reply_)), c.usable ? std::string(c.body) : good);
        if (!c.usable) {
            EXPECT_EQ(outcome.kind, DownloadErrors::NetworkHttpError);
            // The kind is the same as for an HTTP failure, so the text is what tells a refused
            // reply from a failed transfer.
            EXPECT_NE(outcome.error.find("Unusable reply"), std::string::npos) << outcome.error;
        }
    }
    // The rows share one key, so one file is all that may remain; a second would be a temporary
    // file that was not cleaned up.
    EXPECT_EQ(FilesUnder(harness_.CacheRoot()).size(), 1U) << "no refused reply left beside the copy";
}

TEST_F(ReplyUsabilityTest, ChecksFollowTheKindOfTheRecord) {
    // The checks are called directly on the bodies, without a fetch. The shape of data follows the
    // record type: UserProjects needs a list, which may be empty, while the gallery record needs
    // an object. The gallery and space rows pass without a code field, and the version check asks
    // for a message instead of data.
    struct Case {
        const char* name;
        ReplyCheck check;
        const char* body;
        bool usable;
    } cases[] = {
        {"an empty project list", ReplyChecks::Envelope<UserProjects>(), R"({"code":200,"data":[]})", true},
        {"a list that is an object", ReplyChecks::Envelope<UserProjects>(), R"({"code":200,"data":{}})",
         false},
        {"a gallery record", ReplyChecks::Envelope<ProjectSectionGalleryRespnse>(),
         R"({"data":{"assetURL":"/g.glb"}})", true},
        {"a gallery that is a list", ReplyChecks::Envelope<ProjectSectionGalleryRespnse>(), R"({"data":[]})",
         false},
        {"a space list", ReplyChecks::Space(), R"({"data":{"assetdata":[]}})", true},
        {"spaces that are not a list", ReplyChecks::Space(), R"({"data":{"assetdata":"none"}})", false},
        {"a version reply", ReplyChecks::Version(), R"({"code":200,"message":"Version available"})", true},
        {"a version reply without its message", ReplyChecks::Version(), R"({"code":200})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A check returns a value when it refuses the body and nothing when the body is usable,
        // hence the negation.
        EXPECT_EQ(!c.check(c.body).has_value(), c.usable);
    }
}

TEST_F(ReplyUsabilityTest, AFileAtAChosenPathIsFetchedOnceThenServedAndOfflineIsUnavailable) {
    // The "project" folder does not exist yet in the fresh cache, so the first round also covers
    // creating it.
    const fs::path path = harness_.CacheRoot() / "project" / "SpawnableObject7_AssetBundle_1.glb";
    server_.SetMedia("chair.glb", "chair");
    for (int round = 0; round < 2; ++round) {
        FetchOutcome outcome;
        harness_.downloads().DownloadOrGetFile(server_.Url("/media/chair.glb"), path.string(),
                                               outcome.OnComplete(), outcome.OnError());
        ASSERT_TRUE(harness_.StepUntil([&] { return outcome.Ended(); }));
        EXPECT_EQ(outcome.bytes, "chair");
    }
    // Two rounds but one GET: the second round was answered from the file the first one wrote.
    EXPECT_EQ(server_.Count("GET", "/media/chair.glb"), 1);

    harness_.SetOnline(false);
    FetchOutcome offline;
    // The server would answer this name with its default bytes and the target file does not exist,
    // so the error can only come from being offline.
    harness_.downloads().DownloadOrGetFile(server_.Url("/media/table.glb"),
                                           (path.parent_path() / "t.glb").string(), offline.OnComplete(),
                                           offline.OnError());
    // No frame is stepped before this line, so the error has to be reported inside the call
    // itself.
    EXPECT_EQ(offline.errors, 1);
    EXPECT_EQ(offline.kind, DownloadErrors::ContentUnavailable);
}

// Temporary files of transfers that a killed process left are removed when the cache opens and
// from a key's folder before its next transfer; other files stay.
TEST_F(ReplyUsabilityTest, StalePartFilesAreRemoved) {
    // The harness created its manager before these files were planted, so the sweep done at
    // opening has already passed and what disappears next is the work of the fetch.
    const fs::path folder = fs::path(PathOf(media_)).parent_path();
    fs::create_directories(folder);
    WriteAll(folder / ".__data.0123456789abcdef.part", "half a file");
    // Lies in the swept folder without the temporary name pattern, to show that the sweep picks
    // files by name and does not empty the folder.
    WriteAll(folder / "notes.txt", "kept");
    // Belongs to another key and carries an extension inside its temporary name, so the sweep at
    // opening has to search subfolders and accept both name forms.
    const fs::path elsewhere =
        harness_.CacheRoot() / "9" / "Videos" / "0123" / ".__data.mp4.fedcba9876543210.part";
    fs::create_directories(elsewhere.parent_path());
    WriteAll(elsewhere, "half a video");

    server_.SetMedia("thumb", "png");
    FetchToEnd(server_.Url("/media/thumb"), media_);
    EXPECT_FALSE(fs::exists(folder / ".__data.0123456789abcdef.part"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(elsewhere)) << "a fetch sweeps its own folder only";

    // A new manager is the cache opening again.
    harness_.engine().scene().CreateObject("Again").AddComponent<DownloadManager>();
    EXPECT_FALSE(fs::exists(elsewhere));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

}  // namespace
}  // namespace velmora
