#pragma once

#include <string>
#include <string_view>

#include "content_loading/cache/ArchiveKey.h"
#include "content_loading/cache/CachedAsset.h"
#include "engine/storage/Hash128.h"

namespace velmora {

// Paths of the on-device cache and presence tests. The file cache and the content-archive cache
// share one root, the engine's archive-cache root:
//   root/[folder/]<type name>/[sub-name/]<32 hex digits>/__data[extension]
//   root/<archive name>/<32 hex digits>/__data
// Folder, sub-name and archive name must stay inside the root: a name that would leave it (and,
// for files, an empty, "." or ".." level) makes the path builders answer an empty path, and the
// presence tests false.
class CacheManagerExtensions {
public:
    // The file of a cached item. `extension` is cut before its first "?", and gets a leading "."
    // when it has none; an empty extension adds nothing.
    static std::string GetCachedAssetPath(const CachedAsset& asset, std::string_view extension);
    static bool IsAssetCached(const CachedAsset& asset, std::string_view extension);

    // Where the engine's archive cache keeps the data of that archive.
    static std::string GetCachedArchivePath(const ArchiveKey& key);
    static bool IsArchiveCached(const ArchiveKey& key);

    // The extension of a request address, taken from its path only: "." and the text after the
    // last "." of the last path segment, so a query or fragment never reaches a file name
    // ("…/photo.png?w=128" gives ".png", "…/34?a=1.5" gives ""). Empty when that segment has no
    // ".", or when its "." ends the whole address.
    static std::string AddressExtension(std::string_view address);
};

}  // namespace velmora
