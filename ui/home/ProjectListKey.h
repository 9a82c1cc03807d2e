#pragma once

#include "content_loading/cache/CachedAsset.h"

namespace velmora {

// The one cache key of both project lists (the user's and the public one): folder "_UserCache",
// sub-name "UserProjects", a cached response, version hash of "UserProjects". Offline, the list
// shown is the last one fetched, whichever it was.
struct ProjectListKey {
    static CachedAsset Key() {
        return {{"_UserCache", "UserProjects"}, CachedAssetType::CachedResponses,
                engine::Hash128::Compute("UserProjects")};
    }
};

}  // namespace velmora
