#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content_loading/cache/ArchiveKey.h"
#include "core/events/RequestPointers.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "engine/render/Camera.h"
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

class PanoImagesThumbnail;

// The 360-image viewer of one widget set (the set's panoImageController). Init fetches the
// section's reply and then its archive through the on-device cache and sorts the archive's
// textures by name, case-sensitively: a name containing "pano" is an image, else one containing
// "thumbnail" is a thumbnail and makes a tile (ids 1, 2, ... in archive order); others are left
// out. Tile k shows the k-th image on the inside of the sphere, full screen, with the thumbnail
// panel, the side menu and the background objects hidden; the close control brings them back and
// returns touch navigation to the stage (OnTouchMode), which the completed load switched off.
// A tile without an image of its number shows nothing. The view turns by dragging (PanoDragLook
// on the 360 camera). Reset removes the tiles and textures; answers of a fetch started before a
// Reset are dropped.
//
// Failures: every failed fetch ends the loading panel (OnDownloadCancel) and, unless the content
// is merely not cached offline, tells it on the failure notice. An archive that
// does not open logs "Failed to load pano AssetBundle from {0}"; an image that does not decode
// logs an error, clears the half-built set and removes the cached archive, so the next open
// fetches it again. Main thread only.
class PanoImageController : public SectionArchiveViewer {
public:
    static constexpr const char* kFailureMessage = "These 360 images could not be opened. Please try again.";

    PanoImageController()
        : SectionArchiveViewer({"pano",
                                "The 360 images did not load: ", "The 360 images' archive is unreadable: ",
                                "Pano Asset Bundle is not null and Unloaded", kFailureMessage}) {}

    std::optional<PanoAssetData> panoAssetData;
    engine::Prefab panoThumbnailPrefab;  // builds a PanoImagesThumbnail
    engine::Ref<engine::RectTransform> PanoThumnailContent;
    engine::Ref<engine::SceneObject> PanoThumnailParent;
    engine::Ref<engine::SceneObject> PanoImageFullScreen;
    engine::Ref<PanoImagesThumbnail> panoThumbnail;
    engine::Ref<engine::SceneObject> image360;
    engine::Ref<engine::SceneObject> sphere;
    engine::Ref<engine::Camera> PanoMainCamera;
    std::vector<engine::Ref<engine::SceneObject>> BackgroundObjects;
    int panoImageId = 0;
    int currentPanoId = 0;
    std::vector<engine::TexturePtr> panoTextureList;
    std::vector<engine::TexturePtr> panoThumbnailList;

    // The set last handed over by Init; none after Reset.
    const std::optional<PanoAssetData>& PanoSet() const { return panoAssetData; }

    void Init(const PanoAssetData& data);
    void Reset();
    // The image routine on an archive request that already finished.
    void LoadPano(const ArchiveRequestPtr& request);
    void ShowPano();
    void OnClosePanoClick();

private:
    void BeginImages() override;
    // Sorts the texture by its name: an image, or a thumbnail with its tile.
    void AddImage(const engine::TexturePtr& texture) override;
    void EndImages() override;
    void ClearImages() override;
    void ShowStageViews(bool show);
};

}  // namespace velmora
