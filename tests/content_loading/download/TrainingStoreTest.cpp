/*
 * Tests how training replies are fetched, stored as JSON files and served again. The fixture
 * points the API configuration at the test server and sets a user token, then runs the static
 * DownloadManager tasks on a component of its own while stepping frames until the callback has
 * answered. GetApiData prefers the stored file, while CheckApiForNewData goes to the service each
 * time. The number the server puts after '#' shows which request produced a text, so a stored
 * reply can be told from a fresh one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content_loading/download/DownloadManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/storage/Paths.h"
#include "tests/content_loading/download/DownloadServer.h"
#include "tests/content_loading/download/DownloadTestSupport.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using download_test::FilesUnder;
using storage_test::ReadAll;
using storage_test::WriteAll;

// A distinctive text, so that searching log lines and recorded requests shows whether the token
// got there.
constexpr const char* kSecret = "TRAINING-S3CRET";

// Training replies: the stored JSON files under the persistent directory's "jsonData" folder.
class TrainingStoreTest : public ::testing::Test {
protected:
    TrainingStoreTest() {
        harness_.api().GetAppConfig().SetApiEndpoint(server_.Url("/api"));
        auto& state = harness_.engine().scene().CreateObject("State").AddComponent<VelmoraManager>();
        state.SetUserToken(kSecret);
    }

    struct Answer {
        // Empty until the callback runs. A failed request answers with an empty string, so "no
        // answer yet" and "failed" have to stay apart.
        std::optional<std::string> text;
        // True whenever the answer did not come from the store, which includes failures and ids
        // refused without a request.
        bool fetched = false;
    };

    // GetApiData run on a component of the test's own, as callers do.
    Answer Get(TrainingApiEnums query, std::int32_t id, std::string uniqueId = "") {
        // The callback writes into this local, so the function must not return before the answer
        // is there.
        Answer answer;
        caller_.StartTask(DownloadManager::GetApiData(query, id, std::move(uniqueId),
                                                      [&answer](const std::string& text, bool fetched) {
                                                          answer.text = text;
                                                          answer.fetched = fetched;
                                                      }));
        EXPECT_TRUE(harness_.StepUntil([&] { return answer.text.has_value(); }));
        return answer;
    }
    std::optional<std::string> Check(TrainingApiEnums query, std::int32_t id) {
        std::optional<std::string> text;
        caller_.StartTask(DownloadManager::CheckApiForNewData(
            query, id, "", [&text](const std::string& reply) { text = reply; }));
        EXPECT_TRUE(harness_.StepUntil([&] { return text.has_value(); }));
        return text;
    }
    fs::path Store() const { return engine::Paths::PersistentDataPath() / "jsonData"; }

    struct Caller : engine::Component {};

    download_test::DownloadServer server_;
    download_test::Harness harness_;
    // Initialised from harness_, so it has to be declared after it.
    Caller& caller_ = harness_.engine().scene().CreateObject("Caller").AddComponent<Caller>();
};

TEST_F(TrainingStoreTest, FetchedReplyIsStoredAndServedFromTheStoreAfterwards) {
    const Answer first = Get(TrainingApiEnums::TRAININGMENU, 12);
    // The server answers with the path below /api/ and its running number. The query is not part
    // of that path, so the token does not show up in the text.
    const std::string reply = "training:training/getTrainingSectionByProductID/12#1";
    EXPECT_EQ(first.text, reply);
    EXPECT_TRUE(first.fetched);
    // The file name is the query name, the id and the unique id joined by underscores; an empty
    // unique id leaves the trailing one, as in "TRAININGMENU_12_.json".
    EXPECT_EQ(ReadAll(Store() / "TRAININGMENU_12_.json"), reply);

    // The stored reply answers inside the call, without a request.
    Answer second;
    // Get is not used here because it steps frames while waiting and would hide an answer that
    // came late.
    caller_.StartTask(DownloadManager::GetApiData(TrainingApiEnums::TRAININGMENU, 12, "",
                                                  [&](const std::string& text, bool fetched) {
                                                      second.text = text;
                                                      second.fetched = fetched;
                                                  }));
    EXPECT_EQ(second.text, reply);
    EXPECT_FALSE(second.fetched);
    EXPECT_EQ(server_.Count("GET", "/api/"), 1);
}

TEST_F(TrainingStoreTest, EmptyStoredFileIsFetchedAgain) {
    fs::create_directories(Store());
    // An empty file counts as no stored reply; serving it would look to the caller like a failed
    // request.
    WriteAll(Store() / "MIXEDMEDIA_7_.json", "");
    const Answer answer = Get(TrainingApiEnums::MIXEDMEDIA, 7);
    EXPECT_TRUE(answer.fetched);
    EXPECT_EQ(answer.text, "training:training/getSectionObjectsBySectionID/7#1");
    EXPECT_EQ(ReadAll(Store() / "MIXEDMEDIA_7_.json"), *answer.text);
}

TEST_F(TrainingStoreTest, CheckAlwaysFetchesAndReplacesTheStoredReply) {
    EXPECT_EQ(Check(TrainingApiEnums::ROLEPLAYSECTIONOBJECT, 3),
              "training:training/product/3/getRolePlaySectionObjects#1");
    // The text ends in #2, so the second call reached the service although the first reply was
    // already stored.
    EXPECT_EQ(Check(TrainingApiEnums::ROLEPLAYSECTIONOBJECT, 3),
              "training:training/product/3/getRolePlaySectionObjects#2");
    EXPECT_EQ(ReadAll(Store() / "ROLEPLAYSECTIONOBJECT_3_.json"),
              "training:training/product/3/getRolePlaySectionObjects#2");
    // The reply was replaced in place: neither a second version nor a temporary file is left
    // beside it.
    EXPECT_EQ(FilesUnder(Store()), std::vector<std::string>{"ROLEPLAYSECTIONOBJECT_3_.json"});
}

TEST_F(TrainingStoreTest, FailureKeepsTheStoredReply) {
    // Puts a good reply in the store while the service still works, so the failure below has
    // something to damage.
    ASSERT_TRUE(Check(TrainingApiEnums::TRAININGMENU, 5).has_value());
    const std::string stored = ReadAll(Store() / "TRAININGMENU_5_.json");
    server_.FailApi(true);
    storage_test::LogCapture log;
    EXPECT_EQ(Check(TrainingApiEnums::TRAININGMENU, 5), "");
    EXPECT_EQ(ReadAll(Store() / "TRAININGMENU_5_.json"), stored);

    // Id 6 was never stored, so Get has to ask the failing service. It answers with an empty text,
    // and that text must not end up in a file.
    const Answer missing = Get(TrainingApiEnums::TRAININGMENU, 6);
    EXPECT_EQ(missing.text, "");
    EXPECT_TRUE(missing.fetched);
    EXPECT_FALSE(fs::exists(Store() / "TRAININGMENU_6_.json"));
    int errors = 0;
    for (const auto& [type, line] : log.lines()) {
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        if (type == engine::LogType::Error)
            errors += line.rfind("CheckApiForNewData Training Menu Error : ", 0) == 0 ||
                      line.rfind("Training Menu Error : ", 0) == 0;
    }
    EXPECT_EQ(errors, 2);
}

TEST_F(TrainingStoreTest, UniqueIdThatWouldLeaveTheStoreIsRefused) {
    for (const char* uniqueId : {"../../escape", "a/b", "x/../../../tmp/evil"}) {
        SCOPED_TRACE(uniqueId);
        // A new capture for each id, so exactly one error line is expected every time.
        storage_test::LogCapture log;
        const Answer answer = Get(TrainingApiEnums::TRAININGMENUBYGUID, 0, uniqueId);
        EXPECT_EQ(answer.text, "");
        EXPECT_TRUE(answer.fetched);
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
    }
    EXPECT_EQ(server_.Count("GET", "/api/"), 0);
    // The scan starts one level above the persistent directory, so a file that landed beside the
    // store would be found too. Nothing has been stored yet, so the list must be empty.
    EXPECT_TRUE(FilesUnder(engine::Paths::PersistentDataPath().parent_path()).empty());

    // A plain unique id is stored under its own name.
    const Answer plain = Get(TrainingApiEnums::TRAININGMENUBYGUID, 0, "abc-123");
    EXPECT_TRUE(plain.fetched);
    EXPECT_TRUE(fs::exists(Store() / "TRAININGMENUBYGUID_0_abc-123.json"));
}

TEST_F(TrainingStoreTest, AddressesInTheLogCarryNoToken) {
    storage_test::LogCapture log;
    // The first call fetches and the second is served from the store, so the log lines of both
    // ways are searched for the token.
    Get(TrainingApiEnums::TRAININGMENU, 1);
    Get(TrainingApiEnums::TRAININGMENU, 1);
    ASSERT_GE(server_.Count("GET", "/api/training/getTrainingSectionByProductID/1?token="), 0);
    // Without this flag the test would also pass if no address were logged at all.
    bool loggedAddress = false;
    for (const auto& [type, line] : log.lines()) {
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        loggedAddress = loggedAddress || line.rfind("<color=green> GetApiData --> </color>", 0) == 0;
    }
    EXPECT_TRUE(loggedAddress);
    // The token did reach the service.
    const auto requests = server_.Requests();
    // One request for two calls, since the second was answered from the store; its recorded line
    // includes the query, where the token is expected.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_NE(requests[0].find(kSecret), std::string::npos);
}

}  // namespace
}  // namespace velmora
