#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Addresses of the stored slide-panel placements.
class PanelAPI {
public:
    std::string ApiGetPanelsPositionDataByProjectId(std::int32_t projectId) const;
    // Form POST of "data" (one placement record as JSON).
    std::string ApiPostPanelPositionData() const;
};

}  // namespace velmora
