/*
 * Builds the addresses for reading a project's stored panel placements and for posting one; both
 * end with the current service token.
 */
#include "core/service/PanelAPI.h"

#include "core/service/AddressParts.h"

namespace velmora {

using namespace address_parts;

// The partition is fixed, so the project id alone selects the records.
std::string PanelAPI::ApiGetPanelsPositionDataByProjectId(std::int32_t projectId) const {
    return Base() + "/PersistentStorage/GetLocationRecord?projectId=" + std::to_string(projectId) +
           "&partitionId=velmora" + Token();
}

std::string PanelAPI::ApiPostPanelPositionData() const {
    return Base() + "/PersistentStorage/CreateLocationRecord" + Token();
}

}  // namespace velmora
