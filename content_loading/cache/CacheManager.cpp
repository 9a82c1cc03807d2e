/*
 * Reports a missing configuration at startup as an error without stopping anything.
 */
#include "content_loading/cache/CacheManager.h"

#include "engine/log/Log.h"

namespace velmora {

void CacheManager::Awake() {
    if (!IsReady())
        engine::Log::Error("CacheManager: Cache Config is null");
}

}  // namespace velmora
