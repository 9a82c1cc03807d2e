#pragma once

#include <string>
#include <string_view>

#include "content_loading/cache/CachedAsset.h"

namespace velmora {

// The cache's configuration asset. It has no fields: it names the cache root and builds the
// paths of cached files, without instance state.
class CacheConfig {
public:
    // The root of the engine's archive cache, which the file cache shares.
    std::string DefaultCachePath() const;
    // The same builder as CacheManagerExtensions::GetCachedAssetPath.
    std::string GetCachedAssetPath(const CachedAsset& asset, std::string_view extension) const;
};

}  // namespace velmora
