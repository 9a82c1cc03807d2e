/*
 * Fills a space tile from its record and answers presses on it. Every path needs spaceAssetData,
 * so the creator sets the record before calling Init. Enabling leads to DownloadThumbnail, whose
 * reply sets the sprite later. A press goes to the session director, while LoadSpace hands the
 * record straight to the space loading code.
 */
#include "ui/project/SpaceButtonController.h"

#include <filesystem>
#include <span>

#include "collaboration/NetworkDirector.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/service/StorageAddress.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/Hash128.h"
#include "ui/UIManager.h"
#include "ui/project/ProjectSectionScreen.h"

namespace velmora {

void SpaceButtonController::Init() {
    if (spaceName && spaceAssetData)
        spaceName->text = spaceAssetData->SectionObjectName;
}

// A tile is enabled once when it is made, before its creator has given it a space: that enable
// has nothing to fetch.
void SpaceButtonController::OnEnable() {
    // The sprite test keeps a tile that already shows its picture from queuing the fetch again
    // each time it is re-enabled.
    if (spaceImage && !spaceImage->sprite && spaceAssetData && !spaceAssetData->Thumbnail.empty())
        DownloadThumbnail();
}

void SpaceButtonController::DownloadThumbnail() {
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    if (!downloads || !api || !spaceAssetData)
        return;
    const ::velmora::SpaceAssetData& space = *spaceAssetData;
    const std::string address =
        StorageAddress(api->GetAppConfig().StorageEndpoint(), space.Thumbnail) + kThumbnailWidthQuery;
    // For section 7 and object 12 this gives "Spaces7", the platform's path separator, then
    // "Space12", so tiles of different sections never share a file.
    const std::string subName = "Spaces" + std::to_string(space.ProjectSectionID) +
                                std::string(1, std::filesystem::path::preferred_separator) + "Space" +
                                std::to_string(space.SectionObjectID);
    // Hashing UpdatedOn makes an edited space ask for a new version of its thumbnail.
    CachedAsset key({std::to_string(space.ProjectID), subName}, CachedAssetType::SpaceThumbnails,
                    engine::Hash128::Compute(space.UpdatedOn));
    // The callback may run after the tile is gone, so it captures a reference and tests it again
    // instead of using this.
    const engine::Ref<SpaceButtonController> self(this);
    downloads->Add(address, std::move(key), [self](const CachedAssetHandler& file) {
        SpaceButtonController* tile = self.Get();
        if (!tile || !tile->spaceImage)
            return;
        const std::string bytes = file.Bytes();
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // Bytes that do not decode leave the image as it was.
        if (std::optional<engine::Texture> texture = engine::ImageDecoder::Decode(data))
            tile->spaceImage->sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(std::move(*texture)));
    });
}

void SpaceButtonController::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    NetworkDirector* director = NetworkDirector::Instance();
    if (!director || !spaceAssetData)
        return;
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    const ProjectSectionScreen* panel = set ? set->projectSectionScreen.Get() : nullptr;
    // Without a panel or a current section the director still gets the space's id, paired with a
    // default section.
    const ProjectSection section =
        panel && panel->CurrentProjectSection() ? *panel->CurrentProjectSection() : ProjectSection();
    director->SyncSpaceSelection(section, spaceAssetData->SectionObjectID);
}

void SpaceButtonController::LoadSpace() {
    if (spaceAssetData)
        SpaceManagerExtensions::LoadSpace(*spaceAssetData);
}

}  // namespace velmora
