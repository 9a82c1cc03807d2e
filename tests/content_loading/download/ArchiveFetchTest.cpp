/*
 * Fetches content archives through the download manager and checks what the callbacks report and
 * what stays in the archive cache. Each test calls Fetch, which records the callbacks in an
 * ArchiveOutcome, then steps the harness frame by frame until the outcome has ended, since online
 * work advances only across frames. The first test downloads from a real service process and loads
 * the same key again offline. The others cover an offline miss, failed or aborted transfers and a
 * refused name, and expect no cached file afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "content_loading/download/DownloadManager.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ContentArchive.h"
#include "engine/storage/Hash128.h"
#include "tests/content_loading/download/DownloadServer.h"
#include "tests/content_loading/download/DownloadTestSupport.h"
#include "tests/tools/content-service/ContentServiceProcess.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using download_test::FilesUnder;

// Relative to the storage address; it names the same file that the first test reads from the
// service's folder for comparison.
constexpr const char* kArchivePath = "/shared/spaces/meeting-pod.glb";

// What an archive fetch reported.
struct ArchiveOutcome {
    // Counters instead of flags, so a callback that fires twice is noticed.
    int completions = 0;
    int errors = 0;
    int starts = 0;
    // Stays at -1 while no start callback has run. Zero cannot serve for that, because it is what
    // a failed size probe reports.
    std::int64_t startSize = -1;
    std::vector<std::string> assetNames;
    // Holds this value before any error arrives, so it means something only together with errors
    // or the error text.
    DownloadErrors kind = DownloadErrors::NetworkHttpError;
    std::string error;

    bool Ended() const { return completions + errors > 0; }
};

class ArchiveFetchTest : public ::testing::Test {
protected:
    // The callbacks keep a reference to outcome, so the outcome has to outlive the fetch.
    DownloadManager::ArchiveFetch Fetch(const std::string& url, const ArchiveKey& key,
                                        ArchiveOutcome& outcome, bool withErrorCallback = true) {
        DownloadErrorCallback onError;
        // Without this the manager receives an empty callback, and the test has to watch the
        // manager's own event instead.
        if (withErrorCallback) {
            onError = [&outcome](DownloadErrors kind, const std::string& text) {
                ++outcome.errors;
                outcome.kind = kind;
                outcome.error = text;
            };
        }
        return harness_.downloads().DownloadOrGetFromCacheArchive(
            url, key,
            [&outcome](const ArchiveRequestPtr& request, const DownloadManager::ArchiveGetter& archive) {
                ++outcome.completions;
                // The request is still usable while the completion callback runs; it is disposed
                // later, by the time the task is done.
                EXPECT_FALSE(request->IsDisposed());
                // The assertion leaves just this lambda, which keeps the next line from using a
                // missing archive.
                ASSERT_TRUE(archive());
                outcome.assetNames = archive()->GetAllAssetNames();
            },
            onError,
            [&outcome](const ArchiveRequestPtr&, std::int64_t size) {
                ++outcome.starts;
                outcome.startSize = size;
            });
    }

    // The tests share this key apart from the refused name, so anything left behind by one fetch
    // would show up under it.
    const ArchiveKey key_{"12/Space7", engine::Hash128::Compute("2024-05-06T07:08:09")};
    download_test::Harness harness_;
};

TEST_F(ArchiveFetchTest, DownloadedArchiveIsKeptAndLoadsOfflineWithoutTheService) {
    const fs::path sample = fs::path(testing::ContentServiceProcess::DefaultRoot()) / "storage" / "shared" /
                            "spaces" / "meeting-pod.glb";
    const std::string bytes = storage_test::ReadAll(sample);
    ASSERT_FALSE(bytes.empty());
    {
        // The service lives in this inner scope and is gone before the offline half starts, so the
        // second load cannot reach it.
        testing::ContentServiceProcess service;
        ASSERT_TRUE(service.Started()) << service.Error();
        ArchiveOutcome online;
        const auto fetch = Fetch(service.StorageUrl() + kArchivePath, key_, online);
        // An online miss reports nothing inside the call; the outcome arrives only while frames
        // are stepped.
        EXPECT_FALSE(online.Ended());
        ASSERT_TRUE(harness_.StepUntil([&] { return online.Ended(); }));
        ASSERT_EQ(online.completions, 1) << online.error;
        EXPECT_EQ(online.starts, 1);
        EXPECT_EQ(online.startSize, static_cast<std::int64_t>(bytes.size()));
        EXPECT_FALSE(online.assetNames.empty());
        // Completion comes before the end of the task, so more frames may be needed until the
        // request is disposed.
        EXPECT_TRUE(harness_.StepUntil([&] { return fetch.task.IsDone(); }));
        EXPECT_TRUE(fetch.request->IsDisposed());
    }
    const std::string file = CacheManagerExtensions::GetCachedArchivePath(key_);
    EXPECT_EQ(file, (harness_.CacheRoot() / "12" / "Space7" / key_.Hash.ToString() / "__data").string());
    EXPECT_EQ(storage_test::ReadAll(file), bytes);
    // Lists the whole tree, so a temporary file left beside the archive would fail the test.
    EXPECT_EQ(FilesUnder(harness_.CacheRoot()),
              std::vector<std::string>{"12/Space7/" + key_.Hash.ToString() + "/__data"});

    harness_.SetOnline(false);
    ArchiveOutcome offline;
    // The host differs from the one downloaded from. The file is found by key alone, and the
    // address is not needed for a cached archive.
    Fetch("http://127.0.0.1:9/storage" + std::string(kArchivePath), key_, offline);
    ASSERT_TRUE(harness_.StepUntil([&] { return offline.Ended(); }));
    EXPECT_EQ(offline.completions, 1) << offline.error;
    EXPECT_EQ(offline.startSize, 0) << "the size probe fails offline";
    EXPECT_FALSE(offline.assetNames.empty());
}

TEST_F(ArchiveFetchTest, OfflineAndNotCachedIsContentUnavailableInsideTheCall) {
    harness_.SetOnline(false);
    storage_test::LogCapture log;
    ArchiveOutcome outcome;
    const std::string url = "http://127.0.0.1:9/storage/a.glb?&token=S3CRET";
    const auto fetch = Fetch(url, key_, outcome);
    // The address stays in the message, but the value after "&token=" is cut off.
    const std::string expected =
        std::string(DownloadManager::kContentUnavailable) + "\nhttp://127.0.0.1:9/storage/a.glb?&token=";
    // No frame has been stepped yet, so the error must have been delivered before Fetch returned.
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.kind, DownloadErrors::ContentUnavailable);
    EXPECT_EQ(outcome.error, expected);
    // An offline miss ends before the start callback. A cached archive does get one offline, with
    // size 0.
    EXPECT_EQ(outcome.starts, 0);
    EXPECT_TRUE(fetch.request->IsDisposed());
    EXPECT_EQ(log.Count(engine::LogType::Error, expected), 1);
}

TEST_F(ArchiveFetchTest, FailedTransfersLeaveNothingInTheArchiveCache) {
    download_test::DownloadServer server;
    storage_test::LogCapture log;
    std::vector<std::string> managerErrors;
    // Kept in a named variable because Remove below needs the same delegate that was added.
    const engine::Delegate<void(DownloadErrors, const std::string&)> onManager =
        [&](DownloadErrors, const std::string& text) { managerErrors.push_back(text); };
    harness_.downloads().OnDownloadError.Add(onManager);

    // An error status, reported to the engine log when there is no error callback.
    ArchiveOutcome missing;
    Fetch(server.Url("/fail/a.glb"), key_, missing, false);
    // The outcome cannot end here, as no error callback was passed, so the wait is on the
    // manager's event.
    ASSERT_TRUE(harness_.StepUntil([&] { return !managerErrors.empty(); }));
    EXPECT_EQ(missing.completions, 0);
    // Compares just the tail of the text: whatever the wording in front, the message has to end
    // with the failing address.
    EXPECT_EQ(managerErrors.back().substr(managerErrors.back().size() - server.Url("/fail/a.glb").size()),
              server.Url("/fail/a.glb"));
    EXPECT_EQ(log.Count(engine::LogType::Error, managerErrors.back()), 1);

    // A reply that is no archive.
    ArchiveOutcome broken;
    // The transfer itself succeeds, but the body does not load as an archive; this is reported
    // with the same kind as a network failure.
    Fetch(server.Url("/media/not-an-archive.glb"), key_, broken);
    ASSERT_TRUE(harness_.StepUntil([&] { return broken.Ended(); }));
    EXPECT_EQ(broken.errors, 1);
    EXPECT_EQ(broken.kind, DownloadErrors::NetworkHttpError);

    // A transfer aborted midway.
    ArchiveOutcome aborted;
    const auto fetch = Fetch(server.Url("/slow/big.glb"), key_, aborted);
    // Progress above zero means data has begun to arrive, so the abort hits a running transfer and
    // not one still waiting to start.
    ASSERT_TRUE(harness_.StepUntil([&] { return fetch.request->DownloadProgress() > 0.0f; }));
    ASSERT_FALSE(fetch.request->IsDisposed());
    fetch.request->Abort();
    ASSERT_TRUE(harness_.StepUntil([&] { return aborted.Ended(); }));
    EXPECT_EQ(aborted.kind, DownloadErrors::NetworkHttpError);
    EXPECT_EQ(aborted.error, "Request aborted");

    harness_.downloads().OnDownloadError.Remove(onManager);
    // All three failures used this one key, so a single check covers them; the listing below also
    // catches temporary files.
    EXPECT_FALSE(CacheManagerExtensions::IsArchiveCached(key_));
    EXPECT_TRUE(FilesUnder(harness_.CacheRoot()).empty());
}

TEST_F(ArchiveFetchTest, ArchiveNameThatWouldLeaveTheCacheIsRefused) {
    download_test::DownloadServer server;
    ArchiveOutcome outcome;
    const auto fetch = Fetch(server.Url("/media/a.glb"), {"12/../../escape", key_.Hash}, outcome);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.kind, DownloadErrors::NetworkHttpError);
    EXPECT_NE(outcome.error.find("would leave the archive cache"), std::string::npos);
    EXPECT_TRUE(fetch.request->IsDisposed());
    // Gives a wrongly started request time to reach the server. The empty request list shows that
    // not even the size probe was sent.
    harness_.StepFrames(3);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace velmora
