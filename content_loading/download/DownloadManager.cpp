/*
 * Fetches files, content archives and training replies over the network, or serves copies kept on
 * the device. Direct file fetches and queued items both build a FileJob and end in Conclude, which
 * turns a finished transfer into callbacks; the Report functions tell the caller first and then
 * raise OnDownloadError. The queue has one worker at a time, tied to a generation number that
 * StopDownloader raises, so a worker from a stopped run can tell that the shared queue state is no
 * longer its own. The coroutines take their arguments by value because they outlive the call that
 * starts them.
 */
#include "content_loading/download/DownloadManager.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/service/RedactToken.h"
#include "core/service/TrainingAPI.h"
#include "engine/archive/ArchiveCache.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/web/WebRequest.h"

namespace velmora {

namespace {

// Tells only whether the device has a network, not whether the service answers; NeverReachedServer
// covers that second case.
bool IsOnline() {
    return engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// Uses the overload that does not throw, so a path that cannot be examined counts as not being
// there.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Succeeded(const engine::WebRequest& request) {
    return request.Result() == engine::WebRequestResult::Success;
}

// The whole header must be one non-negative number that fits: "1024" gives 1024, while "1024
// bytes", "-5" and a value too large for 64 bits give 0, the same as a missing header.
std::int64_t ParseLength(const std::optional<std::string>& header) {
    if (!header || header->empty())
        return 0;
    std::int64_t length = 0;
    const char* end = header->data() + header->size();
    const auto [stop, error] = std::from_chars(header->data(), end, length);
    return error == std::errc() && stop == end && length >= 0 ? length : 0;
}

// What the size probe found: the reply's length (0 when unknown) and whether the HEAD request
// got no answer from the server at all.
struct ProbeResult {
    std::int64_t size = 0;
    bool neverReachedServer = false;
};

// Sends a HEAD request and reports the reply's length.
engine::Task ProbeSize(std::string url, std::function<void(const ProbeResult&)> done) {
    const WebRequestPtr head = engine::WebRequest::Head(std::move(url));
    head->Send();
    co_await engine::WaitUntilDone(*head);
    ProbeResult result;
    if (Succeeded(*head)) {
        result.size = ParseLength(head->GetResponseHeader("Content-Length"));
    } else {
        // A failed probe does not end a fetch by itself: the size stays 0, and callers stop only
        // if the server was never reached. A server that answers HEAD with an error status can
        // therefore still deliver the file by GET.
        engine::Log::Info("Error While Getting Length: " + head->Error());
        result.neverReachedServer = head->NeverReachedServer();
    }
    head->Dispose();
    if (done)
        done(result);
}

// Removes what killed transfers left in the folder of a file about to be fetched.
void RemoveStalePartFiles(const std::string& path) {
    engine::WebRequest::RemoveStalePartFiles(std::filesystem::path(path).parent_path(), false);
}

engine::Task SendPost(WebRequestPtr request, PostCompleteCallback onComplete, DownloadErrorCallback onError) {
    // The caller's beforeSendRequest has already run and may have ended the request; in that case
    // it is not sent again, but its result is still reported below.
    if (!request->IsDone())
        request->Send();
    co_await engine::WaitUntilDone(*request);
    if (Succeeded(*request)) {
        if (onComplete)
            onComplete(request);
    } else if (onError) {
        onError(DownloadErrors::NetworkHttpError, request->Error());
    } else {
        VelmoraDebug::LogError(request->Error());
    }
    // Disposed only after onComplete has returned, since that callback reads the status, headers
    // and text from the request.
    request->Dispose();
}

// The file of a training reply; none when the name would not be a plain file name in the store.
std::optional<std::filesystem::path> TrainingReplyPath(const std::string& uniqueName) {
    return engine::Paths::SafeJoin(engine::Paths::PersistentDataPath() / "jsonData", uniqueName + ".json");
}

// A failed write is only logged; FetchTrainingReply hands the reply to its caller all the same.
void StoreTrainingReply(const std::filesystem::path& file, const std::string& reply) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (ec || !engine::WriteFileAtomically(file, reply, &error))
        engine::Log::Error("Cannot store the training reply " + file.string() + ": " +
                           (ec ? ec.message() : error));
}

// Where a training query's reply is kept, or nothing (with the failure logged after `errorPrefix`).
std::optional<std::filesystem::path> TrainingStore(const TraningAPIData& data, std::string_view errorPrefix) {
    auto file = TrainingReplyPath(data.UniqueName);
    if (!file)
        engine::Log::Error(std::string(errorPrefix) + "the reply name \"" + data.UniqueName +
                           "\" is not a plain file name");
    return file;
}

// Whether a reply passes the caller's check (no check: every reply does).
bool Passes(const DownloadManager::ReplyValidator& isValid, const std::string& reply) {
    return !isValid || isValid(reply);
}

// A reply that fails the caller's check is logged and neither stored nor handed on: `rejected`
// gives the text the caller gets instead.
engine::Task FetchTrainingReply(TraningAPIData data, std::filesystem::path file, std::string errorPrefix,
                                std::function<void(const std::string&)> done,
                                DownloadManager::ReplyValidator isValid = {},
                                std::function<std::string()> rejected = {}) {
    const WebRequestPtr request = engine::WebRequest::Get(data.ApiUrl);
    request->Send();
    co_await engine::WaitUntilDone(*request);
    if (!Succeeded(*request)) {
        engine::Log::Error(errorPrefix + request->Error());
        request->Dispose();
        // Called without a test for emptiness, so `done` must be set; both callers pass a lambda
        // that tests doLast itself. A failed transfer gives an empty text here even when
        // `rejected` is set.
        done({});
        co_return;
    }
    // Copied out of the request, so the check, the store and the callback can use it after
    // Dispose.
    const std::string reply = request->Text();
    request->Dispose();
    if (!Passes(isValid, reply)) {
        engine::Log::Error(errorPrefix + "the reply of " + RedactToken(data.ApiUrl) +
                           " does not read as its record; it is not stored");
        done(rejected ? rejected() : std::string());
        co_return;
    }
    // Stored before the callback runs, so a GetApiData call made from inside the callback can
    // already find this reply.
    StoreTrainingReply(file, reply);
    done(reply);
}

constexpr std::string_view kTrainingError = "Training Menu Error : ";
constexpr std::string_view kCheckTrainingError = "CheckApiForNewData Training Menu Error : ";

}  // namespace

DownloadManager::FileFetch DownloadManager::DownloadOrGetFromCache(std::string url, CachedAsset key,
                                                                   FileCompleteCallback onComplete,
                                                                   DownloadErrorCallback onError,
                                                                   DownloadStartCallback onDownloadStart,
                                                                   FetchRules rules) {
    // The extension comes from the address and the rest of the path from the key. One key used
    // with addresses ending in ".png" and ".jpg" therefore names two files, "__data.png" and
    // "__data.jpg", and each is fetched separately.
    std::string path =
        CacheManagerExtensions::GetCachedAssetPath(key, CacheManagerExtensions::AddressExtension(url));
    // The caller still gets a request to look at, already disposed, together with an empty task.
    // The refusal has reached onError by the time this returns.
    if (path.empty()) {
        WebRequestPtr request = engine::WebRequest::Get(url);
        request->Dispose();
        ReportRefusedKey(url, key, onError);
        return {{}, std::move(request)};
    }
    return StartFileFetch({std::move(url), std::move(path), key.IsOnlinePriority(), std::move(rules),
                           std::move(onComplete), std::move(onError), std::move(onDownloadStart)});
}

DownloadManager::FileFetch DownloadManager::DownloadOrGetFile(std::string url, std::string path,
                                                              FileCompleteCallback onComplete,
                                                              DownloadErrorCallback onError,
                                                              DownloadStartCallback onDownloadStart) {
    // With no online priority, an existing file at the path is served without a transfer; with no
    // check, a download streams straight to that path.
    return StartFileFetch({std::move(url),
                           std::move(path),
                           false,
                           {},
                           std::move(onComplete),
                           std::move(onError),
                           std::move(onDownloadStart)});
}

// A checked reply is fetched into memory and written only once it passed its check; any other
// file streams straight into the cache.
DownloadManager::FileFetch DownloadManager::StartFileFetch(FileJob job) {
    WebRequestPtr request =
        job.rules.check ? engine::WebRequest::Get(job.url) : engine::WebRequest::GetFile(job.url, job.path);
    // The coroutine and the returned FileFetch share the request, so the caller can abort the
    // transfer the coroutine waits on. The request is created first because the job is moved away
    // here.
    engine::Task task = StartTask(FetchFile(std::move(job), request));
    return {std::move(task), std::move(request)};
}

engine::Task DownloadManager::FetchFile(FileJob job, WebRequestPtr request) {
    // The network is used only when the device is online and the file is either absent or of a
    // kind that is refreshed. A cached video is served here even online; a cached service reply
    // gets here only offline.
    if (!IsOnline() || (!job.onlinePriority && IsFile(job.path))) {
        request->Dispose();
        ServeOrReportUnavailable(job.url, job.path, job.onComplete, job.onError);
        co_return;
    }
    RemoveStalePartFiles(job.path);
    engine::Log::Info("<b> Download URL -> </b> " + RedactToken(job.url));
    // Named tasks, not temporaries, are awaited: GCC 12 mishandles temporaries in co_await operands.
    const auto probe = std::make_shared<ProbeResult>();
    const engine::Task probing = ProbeSize(job.url, [probe](const ProbeResult& result) { *probe = result; });
    co_await probing;
    // Ends the fetch before the start callback when the probe already shows that the service is
    // out of reach, serving an older copy if there is one. If the caller ended the request while
    // the probe ran, this branch and Send are skipped and Conclude reports the request's own
    // result.
    if (probe->neverReachedServer && job.rules.offlineWhenUnreachable && !request->IsDone()) {
        request->Dispose();
        engine::Log::Info("The content service cannot be reached: " + RedactToken(job.url));
        ServeOrReportUnavailable(job.url, job.path, job.onComplete, job.onError);
        co_return;
    }
    if (job.onDownloadStart)
        job.onDownloadStart(request, probe->size);
    // onDownloadStart receives the request and may abort it, so its state is tested again before
    // sending.
    if (!request->IsDone())
        request->Send();
    co_await engine::WaitUntilDone(*request);
    // Conclude reads the result, error and text of the request, so it must come before Dispose.
    Conclude(job, *request);
    request->Dispose();
}

// Shared by direct and queued fetches. It expects the request kind chosen by job.rules.check: in
// memory when there is a check, streamed to job.path when there is none.
bool DownloadManager::Conclude(const FileJob& job, const engine::WebRequest& request) {
    if (!Succeeded(request)) {
        // Needed even after the probe, because the connection can be lost between the two
        // requests, and because WorkOnItem does not wait for its probe.
        if (request.NeverReachedServer() && job.rules.offlineWhenUnreachable) {
            engine::Log::Info("The content service cannot be reached: " + RedactToken(job.url));
            ServeOrReportUnavailable(job.url, job.path, job.onComplete, job.onError);
        } else {
            ReportTransferFailure(job.url, request.Error(), job.onError);
        }
        return false;
    }
    // Without a check the transfer has already put the file in place, so there is nothing left to
    // write. With one, the text is still only in memory, and a refused reply leaves an older copy
    // untouched.
    if (job.rules.check) {
        if (const std::optional<std::string> problem = job.rules.check(request.Text())) {
            ReportRefusedReply(job.url, *problem, job.onError);
            return false;
        }
        std::string error;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(job.path).parent_path(), ec);
        // If the directory could not be created, the write is not tried and `ec` supplies the
        // message. A storage failure reaches the caller as NetworkHttpError, with the storage
        // error as its text.
        if (ec || !engine::WriteFileAtomically(job.path, request.Text(), &error)) {
            engine::Log::Error("Cannot store " + job.path + ": " + (ec ? ec.message() : error));
            ReportTransferFailure(job.url, ec ? ec.message() : error, job.onError);
            return false;
        }
    }
    VelmoraDebug::Log("<b>Saved cache:</b> " + job.path);
    if (job.onComplete)
        job.onComplete(CachedAssetHandler(job.path));
    return true;
}

DownloadManager::ArchiveFetch DownloadManager::DownloadOrGetFromCacheArchive(
    std::string url, ArchiveKey key, ArchiveCompleteCallback onComplete, DownloadErrorCallback onError,
    ArchiveStartCallback onDownloadStart) {
    // The request is made before the name is checked, so the caller gets one back in every case;
    // FetchArchive disposes it when it refuses the name.
    ArchiveRequestPtr request = engine::ArchiveCache::Request(url, key.Name, key.Hash);
    engine::Task task = StartTask(FetchArchive(std::move(url), std::move(key), request, std::move(onComplete),
                                               std::move(onError), std::move(onDownloadStart)));
    return {std::move(task), std::move(request)};
}

engine::Task DownloadManager::FetchArchive(std::string url, ArchiveKey key, ArchiveRequestPtr request,
                                           ArchiveCompleteCallback onComplete, DownloadErrorCallback onError,
                                           ArchiveStartCallback onDownloadStart) {
    if (!engine::ArchiveCache::PathFor(key.Name, key.Hash)) {
        request->Dispose();
        ReportTransferFailure(url, "The archive name \"" + key.Name + "\" would leave the archive cache",
                              onError, true);
        co_return;
    }
    // Offline, a cached archive goes on: its probe gets no answer, but the test after the probe
    // lets cached archives through, and the archive cache then loads it.
    if (!IsOnline() && !CacheManagerExtensions::IsArchiveCached(key)) {
        request->Dispose();
        ReportUnavailable(url, onError, true);
        co_return;
    }
    engine::Log::Info("onDownloadStart -> " + RedactToken(url));
    const auto probe = std::make_shared<ProbeResult>();
    const engine::Task probing = ProbeSize(url, [probe](const ProbeResult& result) { *probe = result; });
    co_await probing;
    // A cached archive opens without the network; any other needs the service.
    if (probe->neverReachedServer && !CacheManagerExtensions::IsArchiveCached(key) && !request->IsDone()) {
        request->Dispose();
        engine::Log::Info("The content service cannot be reached: " + RedactToken(url));
        ReportUnavailable(url, onError, true);
        co_return;
    }
    if (onDownloadStart)
        onDownloadStart(request, probe->size);
    if (!request->IsDone())
        request->Send();
    co_await engine::WaitUntilDone(*request);
    if (request->Result() == engine::WebRequestResult::Success) {
        // The getter keeps the request alive but not usable for longer: Dispose below runs as soon
        // as this callback returns.
        if (onComplete)
            onComplete(request, [request] { return request->Archive(); });
    } else {
        ReportTransferFailure(url, request->Error(), onError, true);
    }
    request->Dispose();
}

void DownloadManager::Add(std::string url, CachedAsset key, FileCompleteCallback onComplete,
                          DownloadErrorCallback onError, DownloadStartCallback onDownloadStart,
                          FetchRules rules) {
    queue_.emplace_back(std::move(url), std::move(key), std::move(onComplete), std::move(onError),
                        std::move(onDownloadStart), std::move(rules));
    // WorkQueue sets workerRunning_ in its first step, which runs inside this call, so a second
    // Add finds the flag set and only appends. The same holds for an Add made from a callback of
    // an item being worked on.
    if (!workerRunning_)
        StartTask(WorkQueue(queueGeneration_));
}

engine::Task DownloadManager::WorkQueue(std::uint64_t generation) {
    workerRunning_ = true;
    while (!queue_.empty()) {
        // The item stays at the front while it is worked on, which is why DownloadQueueCount
        // includes it. WorkOnItem receives a copy, because StopDownloader(true) can destroy the
        // queued one during the wait.
        const engine::Task item = WorkOnItem(queue_.front(), generation);
        co_await item;
        // Example: a worker started with generation 0 wakes after StopDownloader(false) made it 1.
        // It leaves without popping, so the interrupted item is still first when the next Add
        // starts a worker, and it leaves workerRunning_ alone because a newer worker may have set
        // it.
        if (generation != queueGeneration_)
            co_return;  // stopped: a later run owns the queue
        queue_.pop_front();
    }
    // Cleared before the event, so a handler that calls Add starts a new worker instead of
    // queueing an item nobody picks up.
    workerRunning_ = false;
    OnCompletedAllDownloads.Invoke();
}

// An early return for a refused key, a file served from the device or unavailable content is a
// normal end: WorkQueue pops the item and goes on. None of these raises downloadedCount_.
engine::Task DownloadManager::WorkOnItem(DownloadItemCached item, std::uint64_t generation) {
    const std::string path = CacheManagerExtensions::GetCachedAssetPath(
        item.CachedAsset, CacheManagerExtensions::AddressExtension(item.Uri));
    if (path.empty()) {
        ReportRefusedKey(item.Uri, item.CachedAsset, item.OnError);
        co_return;
    }
    const FileJob job{item.Uri,
                      path,
                      item.CachedAsset.IsOnlinePriority(),
                      item.Rules,
                      item.OnComplete,
                      item.OnError,
                      item.OnDownloadStart};
    // The same choice as in FetchFile. The two tests must stay alike, or a queued item and a
    // direct fetch would treat the same key differently.
    if (!IsOnline() || (!job.onlinePriority && IsFile(path))) {
        ServeOrReportUnavailable(job.url, path, job.onComplete, job.onError);
        co_return;
    }
    RemoveStalePartFiles(path);
    engine::Log::Info(RedactToken(job.url));
    // Ids start at 1 and rise, so 0 in currentItem_ can mean that no item is being transferred.
    const std::uint64_t id = ++lastItem_;
    currentItem_ = id;
    const WebRequestPtr request =
        job.rules.check ? engine::WebRequest::Get(job.url) : engine::WebRequest::GetFile(job.url, path);
    currentRequest_ = request;
    request->Send();
    // Unlike FetchFile, the transfer is already under way and does not wait for the size. The
    // start callback runs when the probe answers, and not at all if the item has ended or was
    // stopped by then; the id comparison keeps a late answer from being reported during a later
    // item.
    StartTask(
        ProbeSize(job.url, [this, id, request, onStart = job.onDownloadStart](const ProbeResult& probe) {
            if (onStart && currentItem_ == id)
                onStart(request, probe.size);
        }));
    co_await engine::WaitUntilDone(*request);
    // After a stop, the members below may describe a newer run, so they are left alone, and the
    // aborted item reaches neither its callbacks nor the counter.
    if (generation != queueGeneration_)
        co_return;
    // Cleared before Conclude, so during the item's callbacks the progress reads -1 and a call to
    // StopDownloader has no transfer to abort.
    currentRequest_.reset();
    currentItem_ = 0;
    // The counter rises after onComplete has run, so DownloadedCount read inside that callback
    // does not include this item yet.
    if (Conclude(job, *request))
        ++downloadedCount_;
    request->Dispose();
}

// Affects the queue only; fetches started directly keep running. With clearQueue false the items
// stay, but nothing works on them until the next Add starts a worker.
void DownloadManager::StopDownloader(bool clearQueue) {
    ++queueGeneration_;
    workerRunning_ = false;
    currentItem_ = 0;
    if (clearQueue)
        queue_.clear();
    // Comes last, so whatever the abort wakes already sees the new generation and an empty
    // currentRequest_.
    if (const WebRequestPtr request = std::exchange(currentRequest_, nullptr))
        request->Abort();
}

float DownloadManager::CurrentDownloadProgress() const {
    return currentRequest_ ? currentRequest_->DownloadProgress() : -1.0F;
}

void DownloadManager::Awake() {
    const std::size_t removed = engine::WebRequest::RemoveStalePartFiles(engine::Paths::CachePath(), true);
    if (removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) + " unfinished downloads from the cache");
}

void DownloadManager::OnApplicationQuit() {
    if (stopOnQuit)
        StopDownloader(true);
}

engine::Task DownloadManager::Post(std::string url, engine::WebForm form, PostCompleteCallback onComplete,
                                   BeforeSendCallback beforeSendRequest, DownloadErrorCallback onError) {
    WebRequestPtr request = engine::WebRequest::Post(std::move(url), form);
    // Runs inside the call, before the task that sends the request exists, so headers set here go
    // out with it.
    if (beforeSendRequest)
        beforeSendRequest(request);
    return StartTask(SendPost(std::move(request), std::move(onComplete), std::move(onError)));
}

engine::Task DownloadManager::GetFileSize(std::string url, FileSizeCallback callback) {
    // Passes on the size alone: the callback gets 0 for an unknown length and for a failed probe,
    // and cannot tell them apart.
    return StartTask(ProbeSize(std::move(url), [callback = std::move(callback)](const ProbeResult& probe) {
        if (callback)
            callback(probe.size);
    }));
}

engine::Task DownloadManager::GetApiData(TrainingApiEnums query, std::int32_t variable1,
                                         std::string variable2, TrainingDataCallback doLast,
                                         ReplyValidator isValid) {
    const TraningAPIData data = TrainingAPI().GetApiData(query, variable1, variable2);
    const auto file = TrainingStore(data, kTrainingError);
    if (!file) {
        if (doLast)
            doLast({}, true);
        co_return;
    }
    // A missing, unreadable or empty file all become an empty text, which leads to a fetch. A
    // stored "{}" without a validator is answered at once as doLast("{}", false), with no request
    // sent.
    const std::string stored = engine::ReadFileBytes(*file).value_or(std::string());
    engine::Log::Info("<color=green> GetApiData --> </color>" + RedactToken(data.ApiUrl));
    engine::Log::Info("<color=green> GetApiData Response -> </color>" + stored);
    if (!stored.empty() && Passes(isValid, stored)) {
        if (doLast)
            doLast(stored, false);
        co_return;
    }
    if (!stored.empty()) {
        engine::Log::Error(std::string(kTrainingError) + "the stored reply " + file->string() +
                           " does not read as its record; it is deleted and fetched again");
        // Deleting first means that a failed fetch does not leave the bad reply to be read again
        // by the next query. A failed deletion is ignored and the fetch goes ahead.
        std::error_code ec;
        std::filesystem::remove(*file, ec);
    }
    const engine::Task fetch = FetchTrainingReply(
        data, *file, std::string(kTrainingError),
        [doLast](const std::string& reply) {
            if (doLast)
                doLast(reply, true);
        },
        std::move(isValid));
    co_await fetch;
}

// Not a coroutine itself: it hands back the task of FetchTrainingReply, or an empty task after a
// refused name, when doLast has already run.
engine::Task DownloadManager::CheckApiForNewData(TrainingApiEnums query, std::int32_t variable1,
                                                 std::string variable2, NewTrainingDataCallback doLast,
                                                 ReplyValidator isValid) {
    const TraningAPIData data = TrainingAPI().GetApiData(query, variable1, variable2);
    const auto file = TrainingStore(data, kCheckTrainingError);
    if (!file) {
        if (doLast)
            doLast({});
        return {};
    }
    // Holds copies of the path and the validator because it runs after this function has returned.
    // With a valid stored reply, a fetched one that fails the check leads to doLast(stored reply),
    // whereas a failed transfer leads to doLast("").
    auto storedIfValid = [path = *file, isValid]() {
        std::string stored = engine::ReadFileBytes(path).value_or(std::string());
        return !stored.empty() && Passes(isValid, stored) ? stored : std::string();
    };
    return FetchTrainingReply(
        data, *file, std::string(kCheckTrainingError),
        [doLast](const std::string& reply) {
            if (doLast)
                doLast(reply);
        },
        isValid, storedIfValid);
}

// Looks at the disk at the moment of answering, so it serves the offline, already cached and
// unreachable cases alike. An older copy of a service reply counts as a success here.
void DownloadManager::ServeOrReportUnavailable(const std::string& url, const std::string& path,
                                               const FileCompleteCallback& onComplete,
                                               const DownloadErrorCallback& onError) {
    if (IsFile(path)) {
        if (onComplete)
            onComplete(CachedAssetHandler(path));
        return;
    }
    ReportUnavailable(url, onError, false);
}

// Logged even when the caller has an error callback, unlike a transfer failure. The message
// already contains the address, so the callback and the event get the same text.
void DownloadManager::ReportUnavailable(const std::string& url, const DownloadErrorCallback& onError,
                                        bool archive) {
    const std::string message = std::string(kContentUnavailable) + "\n" + RedactToken(url);
    if (archive) {
        engine::Log::Error(message);
    } else {
        VelmoraDebug::LogError(message);
    }
    if (onError)
        onError(Errors::ContentUnavailable, message);
    OnDownloadError.Invoke(Errors::ContentUnavailable, message);
}

// Logged only when there is no onError. For an error "timeout", onError gets "timeout", while the
// event gets "timeout at " followed by the address without its token.
void DownloadManager::ReportTransferFailure(const std::string& url, const std::string& error,
                                            const DownloadErrorCallback& onError, bool archive) {
    const std::string detailed = error + " at " + RedactToken(url);
    if (onError) {
        onError(Errors::NetworkHttpError, error);
    } else if (archive) {
        engine::Log::Error(detailed);
    } else {
        VelmoraDebug::LogError(detailed);
    }
    OnDownloadError.Invoke(Errors::NetworkHttpError, detailed);
}

// Reached before anything is written, which is why the cached copy stays. The caller sees
// NetworkHttpError, so only the text sets it apart from a failed transfer.
void DownloadManager::ReportRefusedReply(const std::string& url, const std::string& problem,
                                         const DownloadErrorCallback& onError) {
    const std::string message = "Unusable reply: " + problem;
    engine::Log::Error(message + "; the cached copy stays, at " + RedactToken(url));
    if (onError)
        onError(Errors::NetworkHttpError, message);
    OnDownloadError.Invoke(Errors::NetworkHttpError, message + " at " + RedactToken(url));
}

// Used by direct and queued fetches when the key gives an empty path, before any request is sent;
// both parts of the name are quoted because either can be the cause.
void DownloadManager::ReportRefusedKey(const std::string& url, const CachedAsset& key,
                                       const DownloadErrorCallback& onError) {
    const std::string message = "Cache key refused: its folder \"" + key.Name.first + "\" or sub-name \"" +
                                key.Name.second + "\" would leave the cache folder";
    engine::Log::Error(message + " at " + RedactToken(url));
    if (onError)
        onError(Errors::NetworkHttpError, message);
    OnDownloadError.Invoke(Errors::NetworkHttpError, message + " at " + RedactToken(url));
}

}  // namespace velmora
