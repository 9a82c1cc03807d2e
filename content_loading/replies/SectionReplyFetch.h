#pragma once

#include <optional>
#include <string>

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/records/ProjectSection.h"

namespace velmora {

struct AppConfig;

// The cached fetch of a section's reply, made alike by the project loader and the section panel so
// that both read and refresh the same file: the address, the cache key (one file per section,
// replaced by every usable reply), the check a new reply must pass, and the line logged before
// the fetch ("GetGalleryDataResponse -> 3   31").
struct SectionReplyFetch {
    std::string address;
    CachedAsset key;
    ReplyCheck check;
    std::string logLine;

    // The fetch of a gallery, video, 3D-space or 360-image section; nothing for other kinds.
    static std::optional<SectionReplyFetch> For(const ProjectSection& section, const AppConfig& config);
};

}  // namespace velmora
