#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "content_loading/cache/ArchiveKey.h"
#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadCallbacks.h"
#include "content_loading/download/DownloadItemCached.h"
#include "content_loading/download/FetchRules.h"
#include "core/service/TrainingApiEnums.h"
#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebForm.h"

namespace engine {
class ContentArchive;
}  // namespace engine

namespace velmora {

// The client's shared fetcher. Files (service replies, images, videos) come through the on-device
// cache; the queue fetches them one at a time in call order; form POSTs are never cached; training
// replies are kept as JSON files under the persistent data directory.
//
// Every outcome arrives through callbacks; nothing throws. A fetch's first step runs inside the
// call that starts it, so a cache hit or an unavailable item reaches its callback before the call
// returns, and the request handed back is then already disposed (test IsDisposed before aborting).
// Every file enters the cache under a temporary name and is renamed into place once complete, so
// an aborted, failed or interrupted transfer never leaves a file that is later served; temporary
// files left by a killed process are removed when the cache opens and before each transfer. A
// fetch's rules may check a reply before it replaces the cached copy, and a transfer that never
// reached the service counts as offline. Addresses are logged without the service token.
class DownloadManager : public engine::Singleton<DownloadManager> {
public:
    using Errors = DownloadErrors;
    using TrainingDataCallback = std::function<void(const std::string& text, bool fetched)>;
    using NewTrainingDataCallback = std::function<void(const std::string& text)>;
    // Whether a training reply reads as the record its query answers with.
    using ReplyValidator = std::function<bool(const std::string& text)>;

    // A started file fetch: its task (ends after the fetch's callbacks ran) and its GET request.
    struct FileFetch {
        engine::Task task;
        WebRequestPtr request;
    };
    // A started archive fetch: its task and its archive request.
    struct ArchiveFetch {
        engine::Task task;
        ArchiveRequestPtr request;
    };
    // The loaded archive of a finished archive request; valid only inside the completion callback.
    using ArchiveGetter = std::function<std::shared_ptr<engine::ContentArchive>()>;
    using ArchiveCompleteCallback = std::function<void(const ArchiveRequestPtr&, const ArchiveGetter&)>;
    using ArchiveStartCallback = std::function<void(const ArchiveRequestPtr&, std::int64_t)>;

    // The text of a content-unavailable failure: this, a line feed, then the token-free address.
    static constexpr std::string_view kContentUnavailable =
        "Content unavailable: Not connected to internet. Content not cached.";

    // Set in the scene: stop the queue when the application quits.
    bool stopOnQuit = false;
    bool StopOnQuit() const { return stopOnQuit; }
    void SetStopOnQuit(bool value) { stopOnQuit = value; }

    // Raised when the queue runs empty.
    engine::Event<> OnCompletedAllDownloads;
    // Raised on every failed cached or archive fetch, with the address after the failure text.
    engine::Event<Errors, const std::string&> OnDownloadError;

    // Serves the key's file from the device or downloads it into the cache: replies of the content
    // service are downloaded whenever the device is online, every other kind only when it is not on
    // the device yet; offline and not cached is ContentUnavailable.
    FileFetch DownloadOrGetFromCache(std::string url, CachedAsset key, FileCompleteCallback onComplete,
                                     DownloadErrorCallback onError = {},
                                     DownloadStartCallback onDownloadStart = {}, FetchRules rules = {});
    // The same through the first-in first-out queue.
    void Add(std::string url, CachedAsset key, FileCompleteCallback onComplete,
             DownloadErrorCallback onError = {}, DownloadStartCallback onDownloadStart = {},
             FetchRules rules = {});
    // A file kept at a path of the caller's choosing (a project's catalogue archives): served when
    // it is there, else downloaded to that path; offline and not there is ContentUnavailable.
    FileFetch DownloadOrGetFile(std::string url, std::string path, FileCompleteCallback onComplete,
                                DownloadErrorCallback onError = {},
                                DownloadStartCallback onDownloadStart = {});
    // A content archive through the engine's archive cache, which loads an archive whose name and
    // version are on the device without a transfer; offline and not cached is ContentUnavailable.
    ArchiveFetch DownloadOrGetFromCacheArchive(std::string url, ArchiveKey key,
                                               ArchiveCompleteCallback onComplete,
                                               DownloadErrorCallback onError = {},
                                               ArchiveStartCallback onDownloadStart = {});
    // A URL-encoded form POST; no reachability test, no cache, no manager event.
    engine::Task Post(std::string url, engine::WebForm form, PostCompleteCallback onComplete,
                      BeforeSendCallback beforeSendRequest = {}, DownloadErrorCallback onError = {});

    // A training query: the stored reply when there is a non-empty one (doLast(text, false)), else
    // a fetch whose reply is stored (doLast(reply, true); doLast("", true) on failure). The caller
    // runs the task on one of its own components; its first step runs inside this call.
    // With a validator, a fetched reply that fails it is logged, not stored and answered as a
    // failure, and a stored one that fails it is deleted and fetched again.
    static engine::Task GetApiData(TrainingApiEnums query, std::int32_t variable1, std::string variable2,
                                   TrainingDataCallback doLast, ReplyValidator isValid = {});
    // The same query always fetched; a reply is stored. doLast("") on failure. With a validator,
    // a reply that fails it is logged and not stored, and doLast gets the stored reply (when it
    // passes) instead, so the caller keeps what it shows.
    static engine::Task CheckApiForNewData(TrainingApiEnums query, std::int32_t variable1,
                                           std::string variable2, NewTrainingDataCallback doLast,
                                           ReplyValidator isValid = {});

    // HEAD size probe: the "Content-Length" of the reply, 0 when missing, not a number or failed.
    engine::Task GetFileSize(std::string url, FileSizeCallback callback);

    // Stops the queue's worker, aborts its transfer and, with clearQueue, empties the queue.
    void StopDownloader(bool clearQueue);
    void ResetDownloadCount() { downloadedCount_ = 0; }

    // Queued items downloaded and stored since the last reset.
    int DownloadedCount() const { return downloadedCount_; }
    // Items in the queue, the one being worked on included.
    int DownloadQueueCount() const { return static_cast<int>(queue_.size()); }
    // 0 to 1 for the queued transfer in progress; -1 when there is none.
    float CurrentDownloadProgress() const;

    // Opening the cache: removes the temporary files that killed transfers left in it.
    void Awake() override;
    void OnApplicationQuit() override;

private:
    // One file fetch: where its file goes, whether a copy there is refreshed, and its callbacks.
    struct FileJob {
        std::string url;
        std::string path;
        bool onlinePriority = false;
        FetchRules rules;
        FileCompleteCallback onComplete;
        DownloadErrorCallback onError;
        DownloadStartCallback onDownloadStart;
    };

    FileFetch StartFileFetch(FileJob job);
    engine::Task FetchFile(FileJob job, WebRequestPtr request);
    // Ends a file fetch whose transfer is done; true when a new file was stored.
    bool Conclude(const FileJob& job, const engine::WebRequest& request);
    engine::Task FetchArchive(std::string url, ArchiveKey key, ArchiveRequestPtr request,
                              ArchiveCompleteCallback onComplete, DownloadErrorCallback onError,
                              ArchiveStartCallback onDownloadStart);
    engine::Task WorkQueue(std::uint64_t generation);
    engine::Task WorkOnItem(DownloadItemCached item, std::uint64_t generation);
    // The answers that need no network: the file on the device, or content unavailable.
    void ServeOrReportUnavailable(const std::string& url, const std::string& path,
                                  const FileCompleteCallback& onComplete,
                                  const DownloadErrorCallback& onError);
    // Archive failures are logged to the engine log, file failures to the discarded debug log.
    void ReportUnavailable(const std::string& url, const DownloadErrorCallback& onError, bool archive);
    void ReportTransferFailure(const std::string& url, const std::string& error,
                               const DownloadErrorCallback& onError, bool archive = false);
    void ReportRefusedKey(const std::string& url, const CachedAsset& key,
                          const DownloadErrorCallback& onError);
    void ReportRefusedReply(const std::string& url, const std::string& problem,
                            const DownloadErrorCallback& onError);

    int downloadedCount_ = 0;
    std::deque<DownloadItemCached> queue_;
    bool workerRunning_ = false;
    // Changes when the queue is stopped, so that a worker of an earlier run ends without effect.
    std::uint64_t queueGeneration_ = 0;
    std::uint64_t currentItem_ = 0;
    std::uint64_t lastItem_ = 0;
    WebRequestPtr currentRequest_;
};

}  // namespace velmora
