/*
 * Holds what one queued fetch needs until the worker reaches it: the address, the cache key, the
 * callbacks and the rules.
 */
#pragma once

#include <string>
#include <utility>

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadCallbacks.h"
#include "content_loading/download/FetchRules.h"

namespace velmora {

// One fetch waiting in the download manager's queue.
struct DownloadItemCached {
    std::string Uri;
    // The type is qualified because the member has the same name and hides it inside this struct.
    velmora::CachedAsset CachedAsset;
    FileCompleteCallback OnComplete;
    DownloadErrorCallback OnError;
    DownloadStartCallback OnDownloadStart;
    FetchRules Rules;

    // Without rules, the reply is not checked before it is stored.
    DownloadItemCached(std::string uri, velmora::CachedAsset cachedAsset, FileCompleteCallback onComplete,
                       DownloadErrorCallback onError, DownloadStartCallback onDownloadStart,
                       FetchRules rules = {})
        : Uri(std::move(uri)),
          CachedAsset(std::move(cachedAsset)),
          OnComplete(std::move(onComplete)),
          OnError(std::move(onError)),
          OnDownloadStart(std::move(onDownloadStart)),
          Rules(std::move(rules)) {}
};

}  // namespace velmora
