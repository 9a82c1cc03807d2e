/*
 * Supplies the cache root as text and forwards asset paths to CacheManagerExtensions, so both
 * callers get the same path for one asset.
 */
#include "content_loading/cache/CacheConfig.h"

#include "content_loading/cache/CacheManagerExtensions.h"
#include "engine/storage/Paths.h"

namespace velmora {

std::string CacheConfig::DefaultCachePath() const {
    return engine::Paths::CachePath().string();
}

std::string CacheConfig::GetCachedAssetPath(const CachedAsset& asset, std::string_view extension) const {
    return CacheManagerExtensions::GetCachedAssetPath(asset, extension);
}

}  // namespace velmora
