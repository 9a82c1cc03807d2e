#pragma once

#include <string>
#include <utility>

#include "content_loading/cache/CachedAssetType.h"
#include "engine/storage/Hash128.h"

namespace velmora {

// The key of one cached file: a folder and a sub-name (either may be empty; the sub-name may hold
// several '/'-separated levels), the kind of file, and the 128-bit hash of a version text chosen
// by the caller. A small value, copied, never shared.
struct CachedAsset {
    std::pair<std::string, std::string> Name;
    CachedAssetType AssetType = CachedAssetType::ProjectTextures;
    engine::Hash128 Hash;

    CachedAsset() = default;
    CachedAsset(std::pair<std::string, std::string> name, CachedAssetType assetType, engine::Hash128 hash)
        : Name(std::move(name)), AssetType(assetType), Hash(hash) {}

    // Replies of the content service are refreshed whenever the device is online; every other kind
    // is served from the device once it is there.
    bool IsOnlinePriority() const { return AssetType == CachedAssetType::CachedResponses; }

    friend bool operator==(const CachedAsset&, const CachedAsset&) = default;
};

}  // namespace velmora
