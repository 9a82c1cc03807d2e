#pragma once

#include <memory>

#include "content_loading/cache/CacheConfig.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The scene's holder of the cache configuration. Nothing else reads it; the path builders do not
// depend on it.
class CacheManager : public engine::Singleton<CacheManager> {
public:
    explicit CacheManager(std::shared_ptr<const velmora::CacheConfig> config = nullptr)
        : cacheConfig(std::move(config)) {}

    std::shared_ptr<const velmora::CacheConfig> cacheConfig;

    const std::shared_ptr<const velmora::CacheConfig>& CacheConfig() const { return cacheConfig; }
    bool IsReady() const { return cacheConfig != nullptr; }

    // Logs "CacheManager: Cache Config is null" when created without a configuration.
    void Awake() override;
};

}  // namespace velmora
