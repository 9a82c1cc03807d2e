#pragma once

#include "core/events/RequestPointers.h"

namespace velmora {

// The transfer a loading panel follows: a file request (section data) or an archive request (a
// space), whichever the last transfer start handed over. It shares the request with its fetcher
// and never disposes it; an empty one reads as disposed, with progress 0.
class TrackedRequest {
public:
    TrackedRequest() = default;
    explicit TrackedRequest(WebRequestPtr request) : web_(std::move(request)) {}
    explicit TrackedRequest(ArchiveRequestPtr request) : archive_(std::move(request)) {}

    // Whether a request is remembered at all.
    bool Exists() const { return web_ != nullptr || archive_ != nullptr; }
    bool IsDisposed() const;
    bool IsDone() const;
    // 0 to 1; 0 when none is remembered or it was disposed.
    float DownloadProgress() const;
    // Aborts a remembered request that is neither disposed nor done; otherwise does nothing.
    void AbortIfRunning();
    void Clear() { *this = TrackedRequest(); }

private:
    WebRequestPtr web_;
    ArchiveRequestPtr archive_;
};

}  // namespace velmora
