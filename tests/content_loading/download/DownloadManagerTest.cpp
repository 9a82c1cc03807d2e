/*
 * Runs the download manager against a local test server and checks callbacks, request counts and
 * the exact files left in the cache. Direct fetches go through Fetch or FetchToEnd: a cached file
 * answers inside the call, while a download probes the size, calls the start callback, sends the
 * GET and completes over later frames. Replies with online priority try the network first and fall
 * back to the file when offline. The queue tests reuse the same server and harness and record
 * events in one list to check order. Form POSTs come last and bypass the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "content_loading/download/DownloadManager.h"
#include "engine/storage/Hash128.h"
#include "engine/web/WebRequest.h"
#include "tests/content_loading/download/DownloadServer.h"
#include "tests/content_loading/download/DownloadTestSupport.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using download_test::FetchOutcome;
using download_test::FilesUnder;
using storage_test::ReadAll;

// A distinctive value that goes into addresses, so that later searches through logs, messages and
// file names can spot it.
constexpr const char* kSecret = "S3CRET-T0KEN";

// The defaults describe one common item. Tests that need several entries side by side must change
// the type, folder, sub name or version, or the keys coincide.
CachedAsset Key(CachedAssetType type, std::string folder = "1", std::string subName = "Item",
                std::string_view version = "v1") {
    return CachedAsset({std::move(folder), std::move(subName)}, type, engine::Hash128::Compute(version));
}

class DownloadManagerTest : public ::testing::Test {
protected:
    // A fetch through the manager with every callback recorded.
    DownloadManager::FileFetch Fetch(const std::string& url, const CachedAsset& key, FetchOutcome& outcome) {
        // The callbacks write into outcome, so it must stay alive until the fetch has ended.
        return harness_.downloads().DownloadOrGetFromCache(url, key, outcome.OnComplete(), outcome.OnError(),
                                                           outcome.OnStart());
    }
    // A fetch stepped to its end.
    FetchOutcome FetchToEnd(const std::string& url, const CachedAsset& key) {
        // A local is enough here because the loop below runs until the outcome has ended. For a
        // cached file the end has already come inside Fetch.
        FetchOutcome outcome;
        Fetch(url, key, outcome);
        EXPECT_TRUE(harness_.StepUntil([&] { return outcome.Ended(); }));
        return outcome;
    }
    // Builds the path from key and address, so two addresses with the same extension share one
    // file under the same key.
    std::string PathOf(const CachedAsset& key, const std::string& url) const {
        return CacheManagerExtensions::GetCachedAssetPath(key, CacheManagerExtensions::AddressExtension(url));
    }

    // Declared before the harness, so the server is destroyed after it and still runs while the
    // manager shuts down.
    download_test::DownloadServer server_;
    download_test::Harness harness_;
};

// The cache tree a run of fetches leaves, file by file and byte by byte.
TEST_F(DownloadManagerTest, CacheTreeFollowsTheLayout) {
    server_.SetMedia("org/logo.JPG", "JPEG bytes");
    // Longer than 64 KiB, so the byte comparison also covers a larger body.
    server_.SetMedia("tour.mp4", std::string(70000, 'm'));
    // The file column is written out by hand and not taken from PathOf, so an error in the path
    // helper cannot hide itself. The rows vary the query, the empty names and a sub name with two
    // levels.
    const struct {
        CachedAsset key;
        std::string address;
        std::string file;  // below the cache root
        std::string bytes;
    } cases[] = {
        {Key(CachedAssetType::CachedResponses, "1234", "Gallery56", "Gallery"),
         server_.Url("/reply/1234/56?&engineVersionID=3&token=") + kSecret,
         "1234/CachedResponses/Gallery56/" + engine::Hash128::Compute("Gallery").ToString() + "/__data",
         "{\"v\":1}"},
        {Key(CachedAssetType::ProjectTextures, "1234", "ProjectThumbnail", "2024-01-01"),
         server_.Url("/media/org/logo.JPG?w=400"),
         "1234/ProjectTextures/ProjectThumbnail/" + engine::Hash128::Compute("2024-01-01").ToString() +
             "/__data.JPG",
         "JPEG bytes"},
        {Key(CachedAssetType::Video360s, "", "", "v7"), server_.Url("/media/tour.mp4"),
         "Video360s/" + engine::Hash128::Compute("v7").ToString() + "/__data.mp4", std::string(70000, 'm')},
        {Key(CachedAssetType::SpaceThumbnails, "1234", "Spaces56/Space78", "t"),
         server_.Url("/reply/thumb/34?a=1.5"),
         "1234/SpaceThumbnails/Spaces56/Space78/" + engine::Hash128::Compute("t").ToString() + "/__data",
         "{\"v\":1}"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const FetchOutcome outcome = FetchToEnd(c.address, c.key);
        ASSERT_EQ(outcome.completions, 1) << outcome.error;
        EXPECT_EQ(outcome.path, (harness_.CacheRoot() / c.file).string());
        EXPECT_EQ(outcome.bytes, c.bytes);
        // The callback's bytes and the bytes on disk are checked separately, so a correct callback
        // cannot cover for a wrong file.
        EXPECT_EQ(ReadAll(harness_.CacheRoot() / c.file), c.bytes);
        expected.push_back(c.file);
    }
    // The lists are compared element by element, so the expected names are put in sorted order
    // first.
    std::sort(expected.begin(), expected.end());
    // Nothing else: no temporary files, no token in any name.
    EXPECT_EQ(FilesUnder(harness_.CacheRoot()), expected);
}

TEST_F(DownloadManagerTest, MediaDownloadsOnceThenComesFromTheDevice) {
    server_.SetMedia("photo.png", std::string(5000, 'p'));
    const std::string url = server_.Url("/media/photo.png?w=128");
    const CachedAsset key = Key(CachedAssetType::ProjectTextures);

    FetchOutcome first;
    int getsWhenStarted = -1;
    auto onStart = first.OnStart();
    // Wraps the recording start callback to note how many GETs the server has seen at that moment.
    // Zero shows that the body is requested only after the callback has run.
    const auto fetch = harness_.downloads().DownloadOrGetFromCache(
        url, key, first.OnComplete(), first.OnError(), [&](const WebRequestPtr& request, std::int64_t size) {
            getsWhenStarted = server_.Count("GET", "/media/");
            onStart(request, size);
        });
    // On a miss while online, nothing is reported before the call returns.
    EXPECT_FALSE(first.Ended());
    EXPECT_FALSE(fetch.request->IsDisposed());
    ASSERT_TRUE(harness_.StepUntil([&] { return first.Ended(); }));
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(first.starts, 1);
    // The size comes from the probe and is known before any of the 5000 bytes are requested.
    EXPECT_EQ(first.startSize, 5000);
    EXPECT_EQ(getsWhenStarted, 0) << "the GET waits for the size probe and the start callback";
    EXPECT_EQ(first.path, PathOf(key, url));
    EXPECT_EQ(first.bytes, std::string(5000, 'p'));
    // The task outlasts the completion callback, and the request is disposed by the time it is
    // done.
    EXPECT_TRUE(harness_.StepUntil([&] { return fetch.task.IsDone(); }));
    EXPECT_TRUE(fetch.request->IsDisposed());
    // A snapshot of all requests so far; equality further down means that a cache hit sent
    // nothing, not even a size probe.
    const auto requestsAfterDownload = server_.Requests();

    // Project textures have no online priority, so the stored file is served whether or not there
    // is a connection.
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        harness_.SetOnline(online);
        FetchOutcome again;
        const auto hit = Fetch(url, key, again);
        EXPECT_EQ(again.completions, 1) << "served inside the call";
        EXPECT_EQ(again.starts, 0);
        EXPECT_EQ(again.bytes, std::string(5000, 'p'));
        EXPECT_TRUE(hit.request->IsDisposed());
        EXPECT_TRUE(hit.task.IsDone());
        // A stray request would need some frames to reach the server, so the list is compared only
        // after these.
        harness_.StepFrames(5);
        EXPECT_EQ(server_.Requests(), requestsAfterDownload) << "no network request for a cached file";
    }
}

TEST_F(DownloadManagerTest, RepliesRefreshOnlineAndComeFromTheDeviceOffline) {
    const std::string url = server_.Url("/reply/projects");
    const CachedAsset key =
        Key(CachedAssetType::CachedResponses, "_UserCache", "UserProjects", "UserProjects");

    // The server numbers its replies, so version 1 on the first fetch and version 2 on the second
    // proves that the stored file did not answer the second one.
    EXPECT_EQ(FetchToEnd(url, key).bytes, "{\"v\":1}");
    const FetchOutcome second = FetchToEnd(url, key);
    EXPECT_EQ(second.bytes, "{\"v\":2}");
    EXPECT_EQ(ReadAll(PathOf(key, url)), "{\"v\":2}") << "a successful refresh replaces the file";
    EXPECT_EQ(server_.Count("GET", "/reply/projects"), 2);

    harness_.SetOnline(false);
    FetchOutcome offline;
    const auto fetch = Fetch(url, key, offline);
    // Read straight after the call with no frame stepped: offline, the last stored reply is
    // delivered inside the call.
    EXPECT_EQ(offline.bytes, "{\"v\":2}");
    EXPECT_TRUE(fetch.request->IsDisposed());
    EXPECT_EQ(server_.Count("GET", "/reply/projects"), 2);
    // The refresh wrote over the same path, so two downloads leave one file.
    EXPECT_EQ(FilesUnder(harness_.CacheRoot()).size(), 1U);
}

TEST_F(DownloadManagerTest, OfflineAndNotCachedIsContentUnavailableInsideTheCall) {
    harness_.SetOnline(false);
    int hubUnavailable = 0;
    std::string hubText;
    // Both delegates are named and removed at the end of the test, because they write to locals
    // that end with it.
    const engine::Delegate<void(const std::string&)> onHub = [&](const std::string& text) {
        ++hubUnavailable;
        hubText = text;
    };
    harness_.hub().OnContentUnavailable.Add(onHub);
    std::vector<std::pair<DownloadErrors, std::string>> managerErrors;
    const engine::Delegate<void(DownloadErrors, const std::string&)> onManager =
        [&](DownloadErrors kind, const std::string& text) { managerErrors.emplace_back(kind, text); };
    harness_.downloads().OnDownloadError.Add(onManager);

    const std::string url = server_.Url("/media/clip.mp4?w=1&token=") + kSecret;
    // The message is the fixed text, a newline and the address, which keeps "&token=" but loses
    // the value behind it.
    const std::string expected =
        std::string(DownloadManager::kContentUnavailable) + "\n" + server_.Url("/media/clip.mp4?w=1&token=");
    // One type prefers the device and the other the network. Offline with nothing stored, both
    // must end the same way.
    for (const CachedAssetType type : {CachedAssetType::Videos, CachedAssetType::CachedResponses}) {
        FetchOutcome outcome;
        const auto fetch = harness_.downloads().DownloadOrGetFromCache(
            url, Key(type), outcome.OnComplete(),
            [&](DownloadErrors kind, const std::string& text) {
                // A direct fetch does not enter the queue, so the count stays 0 even while the
                // callback runs.
                EXPECT_TRUE(harness_.downloads().DownloadQueueCount() == 0);
                outcome.OnError()(kind, text);
                // What callers do with this kind: the hub's not-cached event.
                if (kind == DownloadErrors::ContentUnavailable)
                    harness_.hub().OnContentUnavailableInvoke(text);
            },
            outcome.OnStart());
        EXPECT_EQ(outcome.errors, 1) << "reported inside the call";
        EXPECT_EQ(outcome.kind, DownloadErrors::ContentUnavailable);
        EXPECT_EQ(outcome.error, expected);
        EXPECT_EQ(outcome.starts, 0);
        EXPECT_TRUE(fetch.request->IsDisposed());
    }
    // One event per fetch, raised by the error callback above and not counted from the manager.
    EXPECT_EQ(hubUnavailable, 2);
    EXPECT_EQ(hubText, expected);
    ASSERT_EQ(managerErrors.size(), 2U);
    // The manager's event carries the same kind and text as the fetch's own callback.
    EXPECT_EQ(managerErrors[0], std::pair(DownloadErrors::ContentUnavailable, expected));
    harness_.StepFrames(5);
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(FilesUnder(harness_.CacheRoot()).empty());
    harness_.downloads().OnDownloadError.Remove(onManager);
    harness_.hub().OnContentUnavailable.Remove(onHub);
}

TEST_F(DownloadManagerTest, ErrorStatusKeepsTheEarlierReplyForOfflineUse) {
    const CachedAsset key = Key(CachedAssetType::CachedResponses, "5", "Spaces9", "Spaces");
    const std::string good = server_.Url("/reply/spaces");
    // Stores a good reply first, so that the later failure has something it could destroy.
    ASSERT_EQ(FetchToEnd(good, key).bytes, "{\"v\":1}");

    std::string managerText;
    const engine::Delegate<void(DownloadErrors, const std::string&)> onManager =
        [&](DownloadErrors, const std::string& text) { managerText = text; };
    harness_.downloads().OnDownloadError.Add(onManager);
    // The same key (no extension either way) fetched from an address that now answers 404.
    const std::string bad = server_.Url("/fail/spaces?&token=") + kSecret;
    const FetchOutcome failed = FetchToEnd(bad, key);
    harness_.downloads().OnDownloadError.Remove(onManager);
    EXPECT_EQ(failed.kind, DownloadErrors::NetworkHttpError);
    EXPECT_FALSE(failed.error.empty());
    // The caller gets only the reason. The manager's event adds " at " and the address, again
    // without the token value.
    EXPECT_EQ(failed.error.find("http://"), std::string::npos) << "the callback's text carries no address";
    EXPECT_EQ(managerText, failed.error + " at " + server_.Url("/fail/spaces?&token="));
    // A failed refresh must leave the stored reply as it was, since it is the only copy for
    // offline use.
    EXPECT_EQ(ReadAll(PathOf(key, good)), "{\"v\":1}");

    harness_.SetOnline(false);
    FetchOutcome offline;
    // Even the failing address finds the good reply, because neither address has an extension and
    // the key is the same.
    Fetch(bad, key, offline);
    EXPECT_EQ(offline.bytes, "{\"v\":1}");
    EXPECT_EQ(FilesUnder(harness_.CacheRoot()).size(), 1U) << "no error reply left beside the file";
}

TEST_F(DownloadManagerTest, TransferCutMidwayLeavesNothingThatIsServed) {
    const CachedAsset key = Key(CachedAssetType::Videos, "3", "Videos4/Video5");
    const std::string url = server_.Url("/cut/video.mp4");
    // What a run killed mid-transfer leaves: a hidden partial file beside the key's file.
    const fs::path file = PathOf(key, url);
    fs::create_directories(file.parent_path());
    // Placed by hand before the fetch, so the empty listing below shows that leftovers of earlier
    // runs are cleared as well as this run's own.
    storage_test::WriteAll(file.parent_path() / ".__data.mp4.0123456789abcdef.part", "partial");

    const FetchOutcome cut = FetchToEnd(url, key);
    EXPECT_EQ(cut.errors, 1);
    EXPECT_EQ(cut.kind, DownloadErrors::NetworkHttpError);
    // The announced length, learned before the transfer, although the body then stops short of it.
    EXPECT_EQ(cut.startSize, static_cast<std::int64_t>(download_test::DownloadServer::kCutLength));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(FilesUnder(harness_.CacheRoot()).empty()) << "the earlier run's partial file was swept too";

    harness_.SetOnline(false);
    FetchOutcome later;
    Fetch(url, key, later);
    // Had the cut file been kept under its final name, it would be served here as a complete
    // video.
    EXPECT_EQ(later.kind, DownloadErrors::ContentUnavailable);
    EXPECT_EQ(later.completions, 0);
}

TEST_F(DownloadManagerTest, AbortedTransferLeavesNothingAndALaterFetchStoresTheWholeFile) {
    const CachedAsset key = Key(CachedAssetType::Video360s);
    const std::string url = server_.Url("/slow/big.mp4");
    FetchOutcome aborted;
    const auto fetch = Fetch(url, key, aborted);
    // Waits for the first bytes, so the abort interrupts a transfer that has already received
    // data.
    ASSERT_TRUE(harness_.StepUntil([&] { return fetch.request->DownloadedBytes() > 0; }));
    ASSERT_FALSE(fetch.request->IsDisposed());
    fetch.request->Abort();
    ASSERT_TRUE(harness_.StepUntil([&] { return aborted.Ended(); }));
    EXPECT_EQ(aborted.kind, DownloadErrors::NetworkHttpError);
    // An abort is reported through the error callback like any failure; it does not end silently.
    EXPECT_EQ(aborted.error, "Request aborted");
    EXPECT_TRUE(FilesUnder(harness_.CacheRoot()).empty());

    const FetchOutcome whole = FetchToEnd(url, key);
    // Fetching the same key again yields the full length, so the aborted attempt neither blocks
    // the key nor leaves a fragment that counts as cached.
    EXPECT_EQ(whole.bytes.size(), download_test::DownloadServer::kSlowLength);
    EXPECT_EQ(FilesUnder(harness_.CacheRoot()).size(), 1U);
}

// The start callback sits between the size probe and the GET, which makes it the last point where
// a caller can drop a download before its body is requested. The fetch still ends with an error,
// so callers waiting for an outcome get one.
TEST_F(DownloadManagerTest, AbortInTheStartCallbackEndsTheFetchUnsent) {
    FetchOutcome outcome;
    harness_.downloads().DownloadOrGetFromCache(
        server_.Url("/media/a.png"), Key(CachedAssetType::ProjectTextures), outcome.OnComplete(),
        outcome.OnError(), [](const WebRequestPtr& request, std::int64_t) { request->Abort(); });
    ASSERT_TRUE(harness_.StepUntil([&] { return outcome.Ended(); }));
    EXPECT_EQ(outcome.kind, DownloadErrors::NetworkHttpError);
    EXPECT_EQ(server_.Count("GET", "/media/a.png"), 0);
    EXPECT_TRUE(FilesUnder(harness_.CacheRoot()).empty());
}

// The size is a hint and not a condition: when the probe fails, the start callback receives 0, one
// log line is written and the download continues.
TEST_F(DownloadManagerTest, ServerThatRefusesHeadGivesSizeZeroAndTheFetchGoesOn) {
    storage_test::LogCapture log;
    const FetchOutcome outcome = FetchToEnd(server_.Url("/nohead/file.txt"), Key(CachedAssetType::Videos));
    EXPECT_EQ(outcome.starts, 1);
    EXPECT_EQ(outcome.startSize, 0);
    EXPECT_EQ(outcome.bytes, "no head here");
    // A search anchored at position 0 works as a starts-with test, so only lines that open with
    // this text are counted.
    EXPECT_EQ(std::count_if(
                  log.lines().begin(), log.lines().end(),
                  [](const auto& line) { return line.second.rfind("Error While Getting Length: ", 0) == 0; }),
              1);

    // Starts at -1 because 0 is a valid answer and would end the wait too early.
    std::int64_t size = -1;
    harness_.downloads().GetFileSize(server_.Url("/media/x"), [&](std::int64_t s) { size = s; });
    ASSERT_TRUE(harness_.StepUntil([&] { return size >= 0; }));
    // For paths without prepared content the server answers "media:" plus the name, here "media:x"
    // with 7 bytes.
    EXPECT_EQ(size, static_cast<std::int64_t>(std::string("media:x").size()));
}

TEST_F(DownloadManagerTest, NoTokenInLogLinesOrFileNames) {
    storage_test::LogCapture log;
    const std::string token = std::string("&token=") + kSecret;
    // These fetches take the different routes that could write an address somewhere: success and
    // error status, each direct and queued, and finally an offline miss.
    FetchToEnd(server_.Url("/reply/a?x=1") + token, Key(CachedAssetType::CachedResponses));
    FetchToEnd(server_.Url("/fail/b?x=1") + token, Key(CachedAssetType::CachedResponses, "2"));
    harness_.downloads().Add(server_.Url("/media/c.png?x=1") + token, Key(CachedAssetType::ProjectTextures),
                             {});
    harness_.downloads().Add(server_.Url("/fail/d.png?x=1") + token,
                             Key(CachedAssetType::ProjectTextures, "3"), {});
    // Waits for both queued items while still online, because going offline earlier could change
    // how they end.
    ASSERT_TRUE(harness_.StepUntil([&] { return harness_.downloads().DownloadQueueCount() == 0; }));
    harness_.SetOnline(false);
    FetchToEnd(server_.Url("/media/e.png?x=1") + token, Key(CachedAssetType::Videos, "4"));

    // With no captured lines the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines().empty());
    for (const auto& [type, line] : log.lines())
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    for (const std::string& file : FilesUnder(harness_.CacheRoot()))
        EXPECT_EQ(file.find(kSecret), std::string::npos) << file;
}

TEST_F(DownloadManagerTest, RefusedKeyFailsWithAClearText) {
    FetchOutcome outcome;
    const auto fetch =
        Fetch(server_.Url("/media/a.png"), Key(CachedAssetType::Videos, "..", "escape"), outcome);
    // The refusal is reported inside the call, before any request is made.
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.kind, DownloadErrors::NetworkHttpError);
    EXPECT_NE(outcome.error.find("Cache key refused"), std::string::npos);
    EXPECT_TRUE(fetch.request->IsDisposed());
    // Frames are stepped so that a request sent by mistake would show up in the server's list.
    harness_.StepFrames(3);
    EXPECT_TRUE(server_.Requests().empty());
}

// --- The queue.

class DownloadQueueTest : public DownloadManagerTest {
protected:
    // Members are initialised before this body runs, so onAllDone_ is ready although it is
    // declared further down.
    DownloadQueueTest() { harness_.downloads().OnCompletedAllDownloads.Add(onAllDone_); }
    // Unsubscribes while onAllDone_ and events_ still exist; the base class, which owns the
    // manager, is destroyed after them.
    ~DownloadQueueTest() override { harness_.downloads().OnCompletedAllDownloads.Remove(onAllDone_); }

    // The name is copied into the callback, but the fixture is captured by pointer. The file is
    // read inside the callback, so an entry such as "a:media:a" shows both which item ended and
    // what it delivered.
    FileCompleteCallback Note(const std::string& what) {
        return [this, what](const CachedAssetHandler& handler) {
            events_.push_back(what + ":" + handler.Bytes());
        };
    }

    // Item results and the all-done event share one list, so a single comparison checks order and
    // number of events together.
    std::vector<std::string> events_;
    engine::Delegate<void()> onAllDone_ = [this] { events_.push_back("all done"); };
};

TEST_F(DownloadQueueTest, ItemsRunOneAtATimeInCallOrder) {
    // Slows each reply down, so that items running at the same time would overlap at the server
    // and raise the count checked below.
    server_.SetMediaDelayMs(40);
    DownloadManager& downloads = harness_.downloads();
    for (const char* name : {"a", "b", "c"})
        downloads.Add(server_.Url("/media/") + name, Key(CachedAssetType::ProjectTextures, "1", name),
                      Note(name));
    // The running item counts too: one is in progress and two are waiting.
    EXPECT_EQ(downloads.DownloadQueueCount(), 3);
    // Progress is zero or more while an item runs and -1 when the queue is idle, as checked after
    // the end.
    EXPECT_GE(downloads.CurrentDownloadProgress(), 0.0f);
    ASSERT_TRUE(harness_.StepUntil([&] { return !events_.empty() && events_.back() == "all done"; }));
    EXPECT_EQ(events_, (std::vector<std::string>{"a:media:a", "b:media:b", "c:media:c", "all done"}));
    EXPECT_EQ(server_.MaxConcurrentMedia(), 1);
    // The count survives the end of the queue and goes back to 0 only through the reset below.
    EXPECT_EQ(downloads.DownloadedCount(), 3);
    EXPECT_EQ(downloads.DownloadQueueCount(), 0);
    EXPECT_EQ(downloads.CurrentDownloadProgress(), -1.0f);
    downloads.ResetDownloadCount();
    EXPECT_EQ(downloads.DownloadedCount(), 0);
}

TEST_F(DownloadQueueTest, CachedItemOnAnEmptyQueueEndsInsideAdd) {
    const CachedAsset key = Key(CachedAssetType::ProjectTextures);
    const std::string url = server_.Url("/media/cached.png");
    // Fills the cache with a direct fetch. That was a real download, yet DownloadedCount stays at
    // 0 further down, so it counts queued downloads only.
    FetchToEnd(url, key);
    harness_.downloads().Add(url, key, Note("hit"));
    // No frame is stepped after Add, so both the item's callback and the all-done event ran inside
    // it. Callers must be ready for callbacks before Add returns.
    EXPECT_EQ(events_, (std::vector<std::string>{"hit:media:cached.png", "all done"}));
    EXPECT_EQ(harness_.downloads().DownloadedCount(), 0) << "cache hits are not downloads";

    harness_.SetOnline(false);
    events_.clear();
    int errors = 0;
    harness_.downloads().Add(server_.Url("/media/other.png"), Key(CachedAssetType::Videos, "9"), Note("x"),
                             [&](DownloadErrors kind, const std::string&) {
                                 errors += kind == DownloadErrors::ContentUnavailable ? 1 : 0;
                             });
    EXPECT_EQ(errors, 1);
    // An item that fails also empties the queue, so the all-done event says that nothing is left,
    // not that everything succeeded.
    EXPECT_EQ(events_, std::vector<std::string>{"all done"});
}

TEST_F(DownloadQueueTest, AddFromACallbackWaitsBehindTheRunningItem) {
    DownloadManager& downloads = harness_.downloads();
    downloads.Add(server_.Url("/media/first"), Key(CachedAssetType::Videos, "1", "first"),
                  [&](const CachedAssetHandler& handler) {
                      events_.push_back("first:" + handler.Bytes());
                      // The first item is still being finished at this point, so the new one goes
                      // to the back of the queue, behind the third, and Add returns at once. The
                      // "added" entry right after "first" proves that.
                      downloads.Add(server_.Url("/media/second"), Key(CachedAssetType::Videos, "1", "second"),
                                    Note("second"));
                      events_.push_back("added");
                  });
    downloads.Add(server_.Url("/media/third"), Key(CachedAssetType::Videos, "1", "third"), Note("third"));
    ASSERT_TRUE(harness_.StepUntil([&] { return !events_.empty() && events_.back() == "all done"; }));
    // The all-done event comes once, after the item added from the callback, and not when the
    // original two are finished.
    EXPECT_EQ(events_, (std::vector<std::string>{"first:media:first", "added", "third:media:third",
                                                 "second:media:second", "all done"}));
    EXPECT_EQ(downloads.DownloadedCount(), 3);
}

TEST_F(DownloadQueueTest, StartCallbackAndProgressOfTheRunningItem) {
    DownloadManager& downloads = harness_.downloads();
    std::int64_t size = -1;
    int progressSamples = 0;
    downloads.Add(server_.Url("/slow/big.bin"), Key(CachedAssetType::Videos), Note("big"), {},
                  [&](const WebRequestPtr& request, std::int64_t length) {
                      EXPECT_FALSE(request->IsDisposed());
                      size = length;
                  });
    // The condition runs once more on each check, so it doubles as a sampler of the progress
    // between frames.
    ASSERT_TRUE(harness_.StepUntil([&] {
        const float progress = downloads.CurrentDownloadProgress();
        // Only values strictly between 0 and 1 count, as the two ends would not show that progress
        // moves during the transfer.
        if (progress > 0.0f && progress < 1.0f)
            ++progressSamples;
        return !events_.empty();
    }));
    EXPECT_EQ(size, static_cast<std::int64_t>(download_test::DownloadServer::kSlowLength));
    EXPECT_GT(progressSamples, 0);
}

TEST_F(DownloadQueueTest, StopDownloaderAbortsAndClearsTheQueue) {
    DownloadManager& downloads = harness_.downloads();
    int errors = 0;
    const DownloadErrorCallback onError = [&](DownloadErrors, const std::string&) { ++errors; };
    downloads.Add(server_.Url("/slow/one.bin"), Key(CachedAssetType::Videos, "1", "one"), Note("one"),
                  onError);
    downloads.Add(server_.Url("/media/two"), Key(CachedAssetType::Videos, "1", "two"), Note("two"), onError);
    // The first item must be transferring when the queue is stopped, so that both an active and a
    // waiting item are covered.
    ASSERT_TRUE(harness_.StepUntil([&] { return downloads.CurrentDownloadProgress() > 0.0f; }));
    // Stopping is silent, unlike aborting a single request: neither the items' callbacks nor the
    // all-done event run, and the queue is empty as soon as the call returns.
    downloads.StopDownloader(true);
    EXPECT_EQ(downloads.DownloadQueueCount(), 0);
    EXPECT_EQ(downloads.CurrentDownloadProgress(), -1.0f);
    // Late callbacks of the aborted transfer would arrive within these frames.
    harness_.StepFrames(20);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(server_.Count("GET", "/media/two"), 0);
    EXPECT_TRUE(FilesUnder(harness_.CacheRoot()).empty());

    // The manager stays usable after a stop, and the new item gets its callback and the all-done
    // event as usual.
    downloads.Add(server_.Url("/media/three"), Key(CachedAssetType::Videos, "1", "three"), Note("three"));
    ASSERT_TRUE(harness_.StepUntil([&] { return !events_.empty() && events_.back() == "all done"; }));
    EXPECT_EQ(events_, (std::vector<std::string>{"three:media:three", "all done"}));
}

TEST_F(DownloadQueueTest, QuitStopsTheQueueOnlyWhenAsked) {
    DownloadManager& downloads = harness_.downloads();
    downloads.Add(server_.Url("/slow/q.bin"), Key(CachedAssetType::Videos), Note("q"));
    // Called by hand and without the setting, the quit leaves the running item in the queue. Only
    // after SetStopOnQuit(true) does the same call empty it.
    downloads.OnApplicationQuit();
    EXPECT_EQ(downloads.DownloadQueueCount(), 1);
    downloads.SetStopOnQuit(true);
    downloads.OnApplicationQuit();
    EXPECT_EQ(downloads.DownloadQueueCount(), 0);
}

// --- Form POSTs.

TEST_F(DownloadManagerTest, PostSendsTheFormAndReportsFailures) {
    engine::WebForm form;
    // The space and the ampersand have a meaning of their own in form data, so the value comes
    // back whole only if it was encoded.
    form.AddField("name", "a b&c");
    std::string reply;
    harness_.downloads().Post(
        server_.Url("/post"), form, [&](const WebRequestPtr& request) { reply = request->Text(); },
        [](const WebRequestPtr& request) { request->SetRequestHeader("X-Test", "yes"); });
    ASSERT_TRUE(harness_.StepUntil([&] { return !reply.empty(); }));
    EXPECT_EQ(reply, "a b&c|yes");

    int managerErrors = 0;
    const engine::Delegate<void(DownloadErrors, const std::string&)> onManager =
        [&](DownloadErrors, const std::string&) { ++managerErrors; };
    harness_.downloads().OnDownloadError.Add(onManager);
    FetchOutcome failed;
    // The empty braces leave out the completion and preparation callbacks; both are optional.
    harness_.downloads().Post(server_.Url("/nowhere"), form, {}, {}, failed.OnError());
    ASSERT_TRUE(harness_.StepUntil([&] { return failed.Ended(); }));
    harness_.downloads().OnDownloadError.Remove(onManager);
    EXPECT_EQ(failed.kind, DownloadErrors::NetworkHttpError);
    // A failed POST goes to its own error callback alone, while failed fetches also raise the
    // manager's event.
    EXPECT_EQ(managerErrors, 0);
    EXPECT_TRUE(FilesUnder(harness_.CacheRoot()).empty());
}

}  // namespace
}  // namespace velmora
