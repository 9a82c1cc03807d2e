/*
 * Opens an archive from the cache, or downloads it into the cache and opens it there, as a small
 * state machine. Send picks the starting stage and hands Step to RunEachFrame, which calls it
 * until done_ is set. Step does nothing while a transfer runs, then moves on through OpenCached or
 * FinishDownload. Succeed and Fail are the two ways to the Done stage, and createdFolders_
 * remembers what a failure has to take away again.
 */
#include "engine/archive/ArchiveRequest.h"

#include <system_error>

#include "engine/archive/ArchiveCache.h"
#include "engine/archive/ArchiveOperation.h"
#include "engine/archive/ContentArchive.h"
#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

// The path is worked out from the members, since the parameter `name` has been moved from by then.
// This relies on name_ and version_ being declared before path_.
ArchiveRequest::ArchiveRequest(Token, std::string url, std::string name, Hash128 version)
    : url_(std::move(url)),
      name_(std::move(name)),
      version_(version),
      path_(ArchiveCache::PathFor(name_, version_)) {}

// Dropping the last reference during a download cancels it. A finished request has nothing to undo
// here.
ArchiveRequest::~ArchiveRequest() {
    if (transfer_ && !transfer_->IsDone()) {
        transfer_->Abort();
        RemoveCreatedFolders();
    }
}

std::shared_ptr<ArchiveRequest> ArchiveRequest::Create(std::string url, std::string name, Hash128 version) {
    return std::make_shared<ArchiveRequest>(Token{}, std::move(url), std::move(name), version);
}

void ArchiveRequest::Send() {
    if (stage_ != Stage::Idle || done_ || disposed_)
        return;
    if (!path_) {
        Fail(WebRequestResult::DataProcessingError,
             "The archive name \"" + name_ + "\" leaves the archive cache");
        return;
    }
    if (ArchiveCache::IsCached(name_, version_))
        stage_ = Stage::OpeningCached;
    else
        Download();
    // Download can fail at once, when a cache folder cannot be made; there is then nothing left to
    // step.
    if (done_)
        return;
    // The step holds the request weakly, so a request nobody keeps ends the stepping instead of
    // living on through it. The lock keeps it alive for the length of one step.
    archive_detail::RunEachFrame([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self)
            return true;
        self->Step();
        return self->done_;
    });
}

void ArchiveRequest::Step() {
    if (done_)
        return;
    if (stage_ == Stage::OpeningCached)
        OpenCached();
    else if (stage_ == Stage::Downloading && transfer_->IsDone())
        FinishDownload();
}

void ArchiveRequest::OpenCached() {
    std::string error;
    if (std::shared_ptr<ContentArchive> archive = ContentArchive::LoadFromFile(*path_, &error)) {
        Succeed(std::move(archive));
        return;
    }
    // A damaged cached copy would otherwise be served forever; fetch it again instead.
    Log::Warning("Removing the unreadable cached archive " + path_->string() + ": " + error);
    std::error_code ec;
    fs::remove(*path_, ec);
    // Download puts the stage back to Downloading, so the same frame steps carry on with the
    // transfer.
    Download();
}

void ArchiveRequest::Download() {
    stage_ = Stage::Downloading;
    // Make the missing levels under the root here, so that a failure can take them away again.
    std::error_code ec;
    const fs::path root = ArchiveCache::Root();
    fs::create_directories(root, ec);
    fs::path level = root;
    // Walks the levels between the root and the file's folder: for root/a/b/file it tries root/a,
    // then root/a/b. Levels that exist already are not recorded, so a failure never removes a
    // folder that was there before.
    for (const fs::path& part : path_->parent_path().lexically_relative(root)) {
        level /= part;
        if (fs::exists(level, ec))
            continue;
        if (!fs::create_directory(level, ec) || ec) {
            RemoveCreatedFolders();
            Fail(WebRequestResult::DataProcessingError, "Cannot create the cache folder " + level.string());
            return;
        }
        createdFolders_.push_back(level);
    }
    transfer_ = WebRequest::GetFile(url_, *path_);
    transfer_->Send();
}

void ArchiveRequest::FinishDownload() {
    // Taken before the result is looked at, so a failed request still reports the server's status.
    responseCode_ = transfer_->ResponseCode();
    if (transfer_->Result() != WebRequestResult::Success) {
        RemoveCreatedFolders();
        Fail(transfer_->Result(), transfer_->Error());
        return;
    }
    std::string error;
    if (std::shared_ptr<ContentArchive> archive = ContentArchive::LoadFromFile(*path_, &error)) {
        Succeed(std::move(archive));
        return;
    }
    std::error_code ec;
    // The file has to go first: its folder can be removed only once it is empty.
    fs::remove(*path_, ec);
    RemoveCreatedFolders();
    Fail(WebRequestResult::DataProcessingError, error);
}

void ArchiveRequest::Abort() {
    if (done_)
        return;
    if (transfer_)
        transfer_->Abort();
    RemoveCreatedFolders();
    Fail(WebRequestResult::ConnectionError, "Request aborted");
}

// Abort marks a request that was never sent as done too, so a later Send does nothing.
void ArchiveRequest::Dispose() {
    if (disposed_)
        return;
    Abort();
    disposed_ = true;
    transfer_.reset();
    archive_.reset();
}

float ArchiveRequest::DownloadProgress() const {
    if (done_)
        return 1.0f;
    return transfer_ ? transfer_->DownloadProgress() : 0.0f;
}

void ArchiveRequest::Fail(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    stage_ = Stage::Done;
    done_ = true;
}

void ArchiveRequest::Succeed(std::shared_ptr<ContentArchive> archive) {
    archive->StartDecodingImages();
    archive_ = std::move(archive);
    result_ = WebRequestResult::Success;
    stage_ = Stage::Done;
    done_ = true;
    // The folders now hold the archive, so they are forgotten rather than removed.
    createdFolders_.clear();
}

void ArchiveRequest::RemoveCreatedFolders() {
    std::error_code ec;
    // Deepest first, as a parent is empty only after its child is gone. Clearing the list
    // afterwards makes a second call do nothing.
    for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it)
        fs::remove(*it, ec);  // only removes a folder that is empty
    createdFolders_.clear();
}

}  // namespace engine
