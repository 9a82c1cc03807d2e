#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content_loading/cache/CachedAssetHandler.h"
#include "core/events/RequestPointers.h"

namespace velmora {

// Failure kinds of every fetch.
enum class DownloadErrors : std::int32_t {
    NetworkHttpError = 0,  // the transfer failed: no connection, a protocol error, an error status, an abort
    ContentUnavailable = 1,  // the device is offline and the item is not on the device
};

// A cached file is ready.
using FileCompleteCallback = std::function<void(const CachedAssetHandler&)>;
// A fetch failed: its kind and a text.
using DownloadErrorCallback = std::function<void(DownloadErrors, const std::string&)>;
// A transfer is about to start: the request and the size from the size probe (0 when unknown).
using DownloadStartCallback = std::function<void(const WebRequestPtr&, std::int64_t)>;
// A form POST ended well; the finished request (status, headers, reply text) is readable.
using PostCompleteCallback = std::function<void(const WebRequestPtr&)>;
// A form POST is about to be sent; callers may set headers.
using BeforeSendCallback = std::function<void(const WebRequestPtr&)>;
// The size probe's answer.
using FileSizeCallback = std::function<void(std::int64_t)>;

}  // namespace velmora
