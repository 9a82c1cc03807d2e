/*
 * Answers state, progress and abort calls for whichever request is held, asking the file request
 * first and the archive request only when there is none.
 */
#include "ui/loading/TrackedRequest.h"

#include "engine/archive/ArchiveRequest.h"
#include "engine/web/WebRequest.h"

namespace velmora {

bool TrackedRequest::IsDisposed() const {
    if (web_)
        return web_->IsDisposed();
    return !archive_ || archive_->IsDisposed();
}

bool TrackedRequest::IsDone() const {
    if (web_)
        return web_->IsDone();
    return archive_ && archive_->IsDone();
}

float TrackedRequest::DownloadProgress() const {
    // An empty tracker counts as disposed, so past this check one of the two pointers is set.
    if (IsDisposed())
        return 0.0f;
    return web_ ? web_->DownloadProgress() : archive_->DownloadProgress();
}

void TrackedRequest::AbortIfRunning() {
    if (IsDisposed() || IsDone())
        return;
    if (web_)
        web_->Abort();
    else
        archive_->Abort();
}

}  // namespace velmora
