#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace velmora {

// The section part of the video, 360-video and contact replies; they differ only in the
// element of `assetdata`.
template <typename Asset>
struct SectionMediaData {
    std::int32_t ProjectSectionID = 0;
    std::int32_t ProjectID = 0;
    std::int32_t SectionID = 0;
    std::string ProjectSectionName;
    std::string ProjectSectionDesc;
    bool DefaultSection = false;
    std::string ProgressionType;
    bool ProjectSectionStatus = false;
    std::int32_t DisplayOrder = 0;
    std::string CreatedOn;
    std::string UpdatedOn;
    std::string assetURL;
    std::vector<Asset> assetdata;
    ENGINE_JSON_RECORD(SectionMediaData, ProjectSectionID, ProjectID, SectionID, ProjectSectionName,
                       ProjectSectionDesc, DefaultSection, ProgressionType, ProjectSectionStatus,
                       DisplayOrder, CreatedOn, UpdatedOn, assetURL, assetdata)
};

}  // namespace velmora
