#pragma once

#include <cstdint>

namespace velmora {

// The training queries of TrainingAPI::GetApiData.
enum class TrainingApiEnums : std::int32_t {
    TRAININGMENU = 1,
    ROLEPLAYSECTIONOBJECT = 2,
    MIXEDMEDIA = 3,
    TRAININGMENUBYGUID = 4,
};

}  // namespace velmora
