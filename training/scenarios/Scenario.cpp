/*
 * Builds the cache path of a scenario's thumbnail; without a VelmoraManager the path is empty,
 * which ScenarioManager::ShowThumbnail logs as a missing texture instead of downloading.
 */
#include "training/records/Scenario.h"

#include "content_loading/records/SpawnableFiles.h"
#include "core/state/VelmoraManager.h"

namespace velmora {

std::string Scenario::CachedThumbnailPath(std::int32_t spaceId, const std::string& timestamp) const {
    VelmoraManager* state = VelmoraManager::Instance();
    if (!state)
        return {};
    return SpawnableFiles::ScenarioThumbnailPath(state->ProjectCachePath(), spaceId, ScenarioObject,
                                                 timestamp, Thumbnail);
}

}  // namespace velmora
