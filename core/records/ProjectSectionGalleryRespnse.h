#pragma once

#include <cstdint>
#include <string>

#include "core/records/ServiceReply.h"
#include "engine/json/Record.h"

namespace velmora {

// The fields that the gallery address answers with; the reply is read as a gallery or as a set
// of 360 images, whose records carry the same keys.
struct SectionArchiveData {
    std::int32_t ProjectSectionID = 0;
    std::int32_t ProjectID = 0;
    std::string UpdatedOn;
    std::string assetURL;  // media path of the section's content archive
    std::int32_t SectionID = 0;
    ENGINE_JSON_RECORD(SectionArchiveData, ProjectSectionID, ProjectID, UpdatedOn, assetURL, SectionID)
};

struct GalleryAssetData : SectionArchiveData {};
struct PanoAssetData : SectionArchiveData {};

// Reply of the gallery address read as an image gallery.
struct ProjectSectionGalleryRespnse : ServiceReply<GalleryAssetData> {};
// The same reply read as a set of 360 images.
struct ProjectSectionPanoRespnse : ServiceReply<PanoAssetData> {};

}  // namespace velmora
