#pragma once

#include <string>
#include <utility>

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadCallbacks.h"

namespace velmora {

// One fetch waiting in the download manager's queue.
struct DownloadItemCached {
    std::string Uri;
    velmora::CachedAsset CachedAsset;
    FileCompleteCallback OnComplete;
    DownloadErrorCallback OnError;
    DownloadStartCallback OnDownloadStart;

    DownloadItemCached(std::string uri, velmora::CachedAsset cachedAsset, FileCompleteCallback onComplete,
                       DownloadErrorCallback onError, DownloadStartCallback onDownloadStart)
        : Uri(std::move(uri)),
          CachedAsset(std::move(cachedAsset)),
          OnComplete(std::move(onComplete)),
          OnError(std::move(onError)),
          OnDownloadStart(std::move(onDownloadStart)) {}
};

}  // namespace velmora
