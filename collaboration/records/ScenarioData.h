#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// Payload of "_LoadSpaceNew": the space (or scenario start point) a member chose to show.
struct ScenarioData {
    std::int32_t userId = 0;
    std::int32_t spaceId = 0;
    std::string scenarioTitle;  // empty for a plain space button
    ENGINE_JSON_RECORD(ScenarioData, userId, spaceId, scenarioTitle)
};

}  // namespace velmora
