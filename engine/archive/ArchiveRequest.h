#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Hash128.h"
#include "engine/web/WebRequest.h"

namespace engine {

class ContentArchive;

// A content archive fetched through the archive cache (made by ArchiveCache::Request). After
// Send(), in later frames:
// - when the archive's name and version are in the cache, the cached file is opened without any
//   transfer (a cached file that no longer opens is removed and fetched again);
// - otherwise the address is downloaded straight into the cache (through a temporary name,
//   renamed into place only when the whole reply arrived with a success status) and opened.
// An opened archive's images start decoding on the worker pool at once (see ContentArchive).
// A failed, aborted or unreadable download leaves nothing in the cache, not even the folders it
// made. Needs the frame loop (tasks) and the web pump. Main thread only.
class ArchiveRequest : public std::enable_shared_from_this<ArchiveRequest> {
    struct Token {};

public:
    ArchiveRequest(Token, std::string url, std::string name, Hash128 version);
    ArchiveRequest(const ArchiveRequest&) = delete;
    ArchiveRequest& operator=(const ArchiveRequest&) = delete;
    ~ArchiveRequest();

    const std::string& Url() const { return url_; }
    const std::string& Name() const { return name_; }
    const Hash128& Version() const { return version_; }

    // Starts the request; later calls are ignored.
    void Send();
    // Ends a request that is not done as a ConnectionError "Request aborted".
    void Abort();
    // Aborts when still running and drops the request's hold on the archive.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    bool IsDone() const { return done_; }
    // Success, ConnectionError (no connection, broken transfer, abort), ProtocolError (status
    // 400 or more) or DataProcessingError (not storable, or not a readable archive).
    WebRequestResult Result() const { return result_; }
    long ResponseCode() const { return responseCode_; }
    const std::string& Error() const { return error_; }
    // 0 to 1: the share of the transfer done; 1 once done or served from the cache.
    float DownloadProgress() const;
    // The opened archive after a success.
    const std::shared_ptr<ContentArchive>& Archive() const { return archive_; }

private:
    friend class ArchiveCache;
    static std::shared_ptr<ArchiveRequest> Create(std::string url, std::string name, Hash128 version);

    void Step();
    void OpenCached();
    void Download();
    void FinishDownload();
    void Fail(WebRequestResult result, std::string error);
    void Succeed(std::shared_ptr<ContentArchive> archive);
    void RemoveCreatedFolders();

    enum class Stage { Idle, OpeningCached, Downloading, Done };

    std::string url_;
    std::string name_;
    Hash128 version_;
    std::optional<std::filesystem::path> path_;
    Stage stage_ = Stage::Idle;
    std::shared_ptr<WebRequest> transfer_;
    std::vector<std::filesystem::path> createdFolders_;  // deepest last
    bool done_ = false;
    bool disposed_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::shared_ptr<ContentArchive> archive_;
};

}  // namespace engine
