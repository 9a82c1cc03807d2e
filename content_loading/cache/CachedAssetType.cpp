/*
 * Maps the kinds of cached file to the directory names used in the cache tree, with a plain
 * switch.
 */
#include "content_loading/cache/CachedAssetType.h"

namespace velmora {

// The returned text becomes part of cache paths, so changing a spelling makes files stored under
// the old name unreachable.
std::string_view CachedAssetTypeName(CachedAssetType type) {
    switch (type) {
        case CachedAssetType::ProjectTextures:
            return "ProjectTextures";
        case CachedAssetType::SpaceThumbnails:
            return "SpaceThumbnails";
        case CachedAssetType::Video360Thumbnails:
            return "Video360Thumbnails";
        case CachedAssetType::VideoThumbnails:
            return "VideoThumbnails";
        case CachedAssetType::ContactThumbnails:
            return "ContactThumbnails";
        case CachedAssetType::CachedResponses:
            return "CachedResponses";
        case CachedAssetType::Video360s:
            return "Video360s";
        case CachedAssetType::Videos:
            return "Videos";
        case CachedAssetType::TourAnnotationContents:
            return "TourAnnotationContents";
        case CachedAssetType::TourAnnotationThumbnails:
            return "TourAnnotationThumbnails";
    }
    // Reached when a number matching no enumerator was cast to the type, for example 10.
    return {};
}

}  // namespace velmora
