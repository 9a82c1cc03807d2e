#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content_loading/cache/ArchiveKey.h"
#include "core/events/RequestPointers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "viewers/gallery/SectionArchiveFetch.h"
#include "viewers/gallery/ViewerFailureNotice.h"

namespace engine {
class ContentArchive;
}

namespace velmora {

// What a viewer of an image-archive section (a gallery, a 360-image set) does around its
// archive. Fetch starts the section's fetch; its archive, or that of a finished request
// (ReadRequest), is read by the image routine: the archive held from before is unloaded, and
// every texture of the new one, in the archive's order, goes to AddImage between BeginImages
// and EndImages; other assets go to LeaveOut. An archive that does not open logs "Failed to load
// {what} AssetBundle from {0}" (the request's address) and is told on the failure notice; an
// image that does not decode logs an error, clears what was built (ClearImages), is told, and
// removes the cached archive, so the next open fetches it again. A failed fetch is logged and
// told, unless the content is merely not cached offline. DropFetches makes the answers of
// everything started before it be dropped. Main thread only.
class SectionArchiveViewer : public engine::Component {
public:
    engine::TexturePtr iconTexture;  // the last image read
    std::shared_ptr<engine::ContentArchive> loadedAssetbundle;
    // Where a failure to open the section is told.
    engine::Ref<ViewerFailureNotice> failureNotice;

protected:
    // The viewer's own words in the log and on the notice.
    struct Texts {
        std::string what;            // "Failed to load {what} AssetBundle from {0}"
        std::string notLoaded;       // a failed fetch, before its text
        std::string unreadable;      // an image that does not decode, before the error
        std::string unloaded;        // logged when a held archive is unloaded; empty: nothing
        std::string failureMessage;  // told on the notice
    };
    explicit SectionArchiveViewer(Texts texts) : texts_(std::move(texts)) {}

    // Starts `fetch` (its reply and archive named), filling its ready and failed callbacks.
    void Fetch(SectionArchiveFetch fetch);
    // The image routine on an archive request that already finished.
    void ReadRequest(const ArchiveRequestPtr& request);
    // Drops the answers of fetches started so far and stops the image routine.
    void DropFetches();
    void ShowFailure(bool show);

    virtual void BeginImages() = 0;
    virtual void AddImage(const engine::TexturePtr& texture) = 0;
    virtual void EndImages() = 0;
    // An asset that is not an image.
    virtual void LeaveOut(const std::string& name) { (void)name; }
    // Removes what the images built so far.
    virtual void ClearImages() = 0;

    // The archive of the current set, for removing it from the cache.
    std::optional<ArchiveKey> archiveKey_;

private:
    engine::Task ImageRoutine(std::shared_ptr<engine::ContentArchive> archive, std::string address,
                              std::uint64_t generation);
    void FailImage(const std::string& error);

    Texts texts_;
    std::uint64_t generation_ = 0;
    engine::Task routine_;
};

}  // namespace velmora
