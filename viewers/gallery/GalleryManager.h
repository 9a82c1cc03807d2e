#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content_loading/cache/ArchiveKey.h"
#include "core/events/RequestPointers.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "viewers/gallery/SectionArchiveViewer.h"

namespace engine {
class ContentArchive;
}

namespace velmora {

class GalleryButtonController;
class GalleryZoom;

// The gallery viewer of one widget set (reached through the set's galleryController,
// galleryManager and the section panel's galleryManagerPrefab, which are the same object). Init
// fetches the section's reply and then its image archive through the on-device cache, and turns
// every image of the archive, in the archive's order, into a thumbnail tile and a full-screen page
// sharing one sprite; OnGalleryLoadComplete follows the last page. A tile opens the full-screen
// view at its page; CloseGalleryZoom closes it. Reset removes the tiles and pages and unloads the
// archive; answers of a fetch started before a Reset are dropped.
//
// Failures: every failed fetch ends the loading panel (OnDownloadCancel) and, unless the content
// is merely not cached offline (the shell's not-cached panel says so), tells it on the failure
// notice. An archive that does not open logs "Failed to load gallery AssetBundle
// from {0}"; an image in it that does not decode also logs an error, clears the half-built
// gallery and removes the cached archive, so the next open fetches it again. Assets that are not
// images are logged and left out. Main thread only.
class GalleryManager : public SectionArchiveViewer {
public:
    static constexpr const char* kFailureMessage = "This gallery could not be opened. Please try again.";

    GalleryManager()
        : SectionArchiveViewer({"gallery", "The gallery did not load: ",
                                "The gallery's archive is unreadable: ", "", kFailureMessage}) {}

    std::optional<GalleryAssetData> galleryAssetData;
    engine::Prefab galleryThumbnailPrefab;  // builds a GalleryButtonController
    engine::Ref<engine::RectTransform> galleryThumnailParent;
    engine::Ref<GalleryButtonController> galleryThumbnail;
    // A page: a frame without an image of its own whose first child's image shows the picture.
    engine::Prefab FullScreenImagePrefab;
    engine::Ref<engine::SceneObject> fullScreenPrefabParent;
    engine::Ref<engine::SceneObject> GalleryfullScreenPrefab;
    // The zoom switch of this viewer's widget set.
    engine::Ref<GalleryZoom> galleryZoom;
    int nextImages = -1;

    // The gallery last handed over by Init; none after Reset.
    const std::optional<GalleryAssetData>& Gallery() const { return galleryAssetData; }

    void Init(const GalleryAssetData& data);
    void Reset();
    // The page routine on an archive request that already finished.
    void LoadGallery(const ArchiveRequestPtr& request);
    void CloseGalleryZoom();
    void DestroyHorizontalSnap();

private:
    void PrepareZoomCopy();
    void BeginImages() override;
    void AddImage(const engine::TexturePtr& texture) override;
    void EndImages() override;
    void LeaveOut(const std::string& name) override;
    // The image as tile and page n.
    void SetGalleryImages(const engine::TexturePtr& texture, int page);
    // The tiles and pages destroyed and the archive unloaded; the running routine is left alone.
    void ClearImages() override;
    GalleryZoom* Zoom() const { return galleryZoom.Get(); }
};

}  // namespace velmora
