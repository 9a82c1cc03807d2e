#pragma once

#include <functional>
#include <string>

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadCallbacks.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace velmora {

// What the video tiles of both lists share: the thumbnail fetch and the one video transfer at a
// time. While a tile's video transfer runs, every play of any tile is refused, so a second click
// cannot start a second panel or player.
//
// A transfer that ends badly always ends its loading panel: offline and not cached raises
// OnContentUnavailable (whose handlers close the panel and show the not-cached notice); a broken
// transfer closes the panel (OnDownloadComplete: OnDownloadCancel would also take the user out of
// the section) and writes the failure on the list's VideoFailureLine, or raises
// OnInternetUnavailable when the device has lost the network; a transfer the user cancelled on the
// loading panel ends quietly. A tile destroyed during its transfer drops the result.
class VideoTile : public engine::Component {
public:
    // The text of a transfer that broke, before the fetcher's own words.
    static constexpr const char* kTransferFailed = "The video could not be downloaded.";
    static constexpr const char* kNoInternet = "Not connected to internet";

    engine::Ref<engine::Text> nameLabel;  // the tile's caption: the video's name

    // True while some tile's video transfer runs.
    static bool TransferRunning();

    // "file://" followed by the path with every character outside letters, digits and "/-._~"
    // percent-encoded, so blanks, "#", "?" and "%" in a cache path survive the address.
    static std::string FileUrl(const std::string& path);

    void OnDestroy() override;

protected:
    using PictureCallback = std::function<void(engine::TexturePtr picture)>;
    using ReadyCallback = std::function<void(const std::string& path)>;

    // Fetches the thumbnail with no transfer-start callback; onPicture gets the decoded picture,
    // or none when the file does not decode. On failure: ContentUnavailable raises
    // OnContentUnavailable, then onFailed(kind) runs.
    void FetchThumbnail(const std::string& address, CachedAsset key, PictureCallback onPicture,
                        std::function<void(DownloadErrors)> onFailed);

    // Starts the video fetch unless a transfer runs (false then). A download raises
    // OnDownloadStart with its request; onReady gets the cached file's path.
    bool FetchVideo(const std::string& address, CachedAsset key, ReadyCallback onReady);

private:
    void OnTransferCancelled() { cancelled_ = true; }
    void EndTransfer();
    void ReportTransferFailure(DownloadErrors kind, const std::string& text);

    bool transferring_ = false;
    bool cancelled_ = false;
};

}  // namespace velmora
