#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "core/records/ServiceReply.h"
#include "engine/json/Record.h"

namespace velmora {

// The spaces of a 3D-space section.
struct SpaceData {
    std::int32_t ProjectSectionID = 0;
    std::string UpdatedOn;
    std::vector<SpaceAssetData> assetdata;
    ENGINE_JSON_RECORD(SpaceData, ProjectSectionID, UpdatedOn, assetdata)
};

// Reply of the 3D-space address.
struct SpaceResponseData : ServiceReply<SpaceData> {};

}  // namespace velmora
