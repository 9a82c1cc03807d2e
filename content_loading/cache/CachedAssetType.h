#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// The kinds of cached file. A kind's name (not its number) is a directory level of the file cache.
enum class CachedAssetType : std::int32_t {
    ProjectTextures = 0,
    SpaceThumbnails = 1,
    Video360Thumbnails = 2,
    VideoThumbnails = 3,
    ContactThumbnails = 4,
    CachedResponses = 5,
    Video360s = 6,
    Videos = 7,
    TourAnnotationContents = 8,
    TourAnnotationThumbnails = 9,
};

// The kind's name as spelled in the cache tree; empty for a value outside the enumeration.
std::string_view CachedAssetTypeName(CachedAssetType type);

}  // namespace velmora
