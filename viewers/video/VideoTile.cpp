/*
 * Runs the tiles' downloads and turns their outcomes into callbacks, hub events or the list's
 * failure line. A single static reference names the tile that last started a video transfer, and
 * that tile's own transferring_ flag says whether it still runs. FetchVideo sets both and listens
 * for a cancel; EndTransfer undoes the flag and the listener before any result is handed on. The
 * download callbacks hold a Ref to the tile and check it first, because the tile can be destroyed
 * before they run.
 */
#include "viewers/video/VideoTile.h"

#include <cstdint>
#include <optional>
#include <span>

#include "content_loading/cache/CachedAssetHandler.h"
#include "content_loading/download/DownloadManager.h"
#include "core/events/EventManager.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "viewers/video/VideoFailureLine.h"

namespace velmora {

namespace {

// The tile whose video transfer runs; reads null once that tile is gone.
engine::Ref<VideoTile>& TransferringTile() {
    static engine::Ref<VideoTile> tile;
    return tile;
}

// Plain ASCII ranges keep the result independent of the locale and also reject the bytes of
// multi-byte characters, which FileUrl then encodes one by one.
bool IsUrlSafe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

// Other kinds of failure raise nothing here; the callers deal with them.
void RaiseUnavailable(DownloadErrors kind, const std::string& text) {
    const EventManager* hub = EventManager::Instance();
    if (kind == DownloadErrors::ContentUnavailable && hub)
        hub->OnContentUnavailableInvoke(text);
}

}  // namespace

// The reference is not cleared when a transfer ends, so a live tile alone proves nothing and the
// flag decides.
bool VideoTile::TransferRunning() {
    const VideoTile* tile = TransferringTile().Get();
    return tile && tile->transferring_;
}

std::string VideoTile::FileUrl(const std::string& path) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path) {
        if (IsUrlSafe(c)) {
            url += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        url += '%';
        url += kHex[byte >> 4];
        url += kHex[byte & 0x0F];
    }
    return url;
}

void VideoTile::FetchThumbnail(const std::string& address, CachedAsset key, PictureCallback onPicture,
                               std::function<void(DownloadErrors)> onFailed) {
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads)
        return;
    const engine::Ref<VideoTile> self(this);
    downloads->DownloadOrGetFromCache(
        address, std::move(key),
        [self, onPicture](const CachedAssetHandler& file) {
            if (!self)
                return;
            const std::string bytes = file.Bytes();
            std::optional<engine::Texture> decoded =
                engine::ImageDecoder::Decode(std::span<const std::uint8_t>(
                    reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            // A null picture tells the caller that the file arrived but did not decode; onFailed
            // is kept for failed transfers.
            onPicture(decoded ? std::make_shared<engine::Texture>(std::move(*decoded)) : nullptr);
        },
        [self, onFailed](DownloadErrors kind, const std::string& text) {
            // Raised before the tile is checked, so the notice still goes out when the tile has
            // gone.
            RaiseUnavailable(kind, text);
            if (self)
                onFailed(kind);
        });
}

bool VideoTile::FetchVideo(const std::string& address, CachedAsset key, ReadyCallback onReady) {
    DownloadManager* downloads = DownloadManager::Instance();
    EventManager* hub = EventManager::Instance();
    // Everything is checked before any state changes, so a refusal leaves nothing to undo.
    if (TransferRunning() || !downloads || !hub)
        return false;
    // The flag, the reference and the cancel listener are in place before the request, so a
    // callback that runs at once finds a transfer to end. Set afterwards, the flag would stay on
    // and block every tile.
    transferring_ = true;
    cancelled_ = false;
    TransferringTile() = this;
    hub->OnDownloadCancel.Add({this, &VideoTile::OnTransferCancelled});
    const engine::Ref<VideoTile> self(this);
    downloads->DownloadOrGetFromCache(
        address, std::move(key),
        [self, onReady](const CachedAssetHandler& file) {
            if (VideoTile* tile = self.Get()) {
                // Ended before onReady, so the callback already sees TransferRunning as false.
                tile->EndTransfer();
                onReady(file.Path);
            }
        },
        [self](DownloadErrors kind, const std::string& text) {
            if (VideoTile* tile = self.Get()) {
                tile->EndTransfer();
                tile->ReportTransferFailure(kind, text);
            } else {
                RaiseUnavailable(kind, text);
            }
        },
        [](const WebRequestPtr& request, std::int64_t) {
            if (const EventManager* events = EventManager::Instance())
                events->OnDownloadStartInvoke(request);
        });
    return true;
}

void VideoTile::EndTransfer() {
    // Makes a second call harmless: OnDestroy calls this whether or not a transfer ran. cancelled_
    // is left as it is because ReportTransferFailure reads it afterwards.
    if (!transferring_)
        return;
    transferring_ = false;
    if (EventManager* hub = EventManager::Instance())
        hub->OnDownloadCancel.Remove({this, &VideoTile::OnTransferCancelled});
}

void VideoTile::ReportTransferFailure(DownloadErrors kind, const std::string& text) {
    if (kind == DownloadErrors::ContentUnavailable) {
        RaiseUnavailable(kind, text);
        return;
    }
    engine::Log::Error(std::string(kTransferFailed) + " " + text);
    // The loading panel's cancel aborted the transfer and already closed the panel.
    if (cancelled_)
        return;
    const EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // The panel is ended as a finished transfer ends it: the section screen takes OnDownloadCancel
    // as leaving the section, which would hide the failure line with the tiles.
    hub->OnDownloadCompleteInvoke(false);
    if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
        hub->OnInternetUnavailableInvoke(kNoInternet, true);
        return;
    }
    // The line is searched for among the parents only now, and a tile in a list without one
    // reports through the log alone.
    if (auto* line = gameObject().GetComponentInParent<VideoFailureLine>())
        line->Show(kTransferFailed);
}

void VideoTile::OnDestroy() {
    // The hub's delegate points at this tile and must be removed before the tile goes.
    EndTransfer();
}

}  // namespace velmora
