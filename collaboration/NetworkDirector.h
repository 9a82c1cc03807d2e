#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Singleton.h"

namespace velmora {

// The session command director: one operation per shared action.
class NetworkDirector : public engine::Singleton<NetworkDirector> {
public:
    std::int32_t currentSpaceId = 0;

    void LoadSpace(std::int32_t /*spaceId*/, const std::string& /*scenarioTitle*/) {}
};

}  // namespace velmora
