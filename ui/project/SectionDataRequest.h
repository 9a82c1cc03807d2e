#pragma once

#include <optional>
#include <string>

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/records/ProjectSection.h"

namespace velmora {

struct AppConfig;

// The section panel's request for one section's data: the address, the response-cache key (one
// file per section: folder = the project id, sub-name = the kind's word and the section id,
// version = the hash of the kind's word), the check a new reply must pass before it replaces the
// cached copy, and the line logged before the request. Galleries, videos, 3D spaces and 360-image
// sets are fetched exactly as the project loader fetches them (SectionReplyFetch), so both read
// and refresh the same file; contacts and 360 videos are built the same way here.
struct SectionDataRequest {
    std::string address;
    CachedAsset key;
    ReplyCheck check;
    std::string logLine;

    // Nothing for kinds without data (None, Timeline and unknown kinds).
    static std::optional<SectionDataRequest> For(const ProjectSection& section, const AppConfig& config);
};

}  // namespace velmora
