/*
 * Works out where a panorama's archive lies in the project cache and whether the panorama can be
 * shown, from that file or from a texture already set, depending on the manager's loading mode.
 */
#include "viewers/walkthrough/Panorama.h"

#include <filesystem>
#include <system_error>

#include "content_loading/records/SpawnableFiles.h"
#include "core/state/VelmoraManager.h"
#include "viewers/walkthrough/PanoramaManager.h"

namespace velmora {

std::string Panorama::CachedAssetBundlePath(std::int32_t spaceId, const std::string& timestamp) const {
    VelmoraManager* state = VelmoraManager::Instance();
    if (!state)
        return {};
    const std::filesystem::path cache = state->ProjectCachePath();
    if (cache.empty())
        return {};
    std::error_code error;
    // The error-code form does not throw; a failure is ignored here and the path is returned all
    // the same.
    std::filesystem::create_directories(cache / "Panoramas", error);
    return SpawnableFiles::PanoramaArchivePath(cache, spaceId, Name, timestamp, AssetBundle);
}

bool Panorama::Validate(std::int32_t spaceId, const std::string& timestamp) const {
    const PanoramaManager* manager = PanoramaManager::Instance();
    if (manager && !manager->DynamicLoad())
        return panoramaTexture != nullptr;
    // Building the path creates the cache folder when it is missing, so even this query can touch
    // the disk.
    return SpawnableFiles::Exists(CachedAssetBundlePath(spaceId, timestamp));
}

}  // namespace velmora
