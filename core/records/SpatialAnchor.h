#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/json/Record.h"

namespace velmora {

// A spatial anchor listed with a project of the project list.
struct SpatialAnchor {
    std::string AnchorName;
    std::int32_t AnchorNumber = 0;
    std::string GPSData;
    std::int32_t ProjectID = 0;
    std::string ExpiryDate;

    SpatialAnchor() = default;
    SpatialAnchor(std::string anchorName, std::int32_t anchorNumber, std::string gpsData,
                  std::int32_t projectId, std::string expiryDate)
        : AnchorName(std::move(anchorName)),
          AnchorNumber(anchorNumber),
          GPSData(std::move(gpsData)),
          ProjectID(projectId),
          ExpiryDate(std::move(expiryDate)) {}

    ENGINE_JSON_RECORD(SpatialAnchor, AnchorName, AnchorNumber, GPSData, ProjectID, ExpiryDate)
};

}  // namespace velmora
