#pragma once

#include <string>

#include "engine/json/Record.h"

namespace velmora {

// A scenario of the space settings' "Scenarios" list: node names of the loaded models. Its
// validity and the resolved scene objects are run-time state, not JSON.
struct Scenario {
    std::string Title;
    std::string ScenarioObject;
    std::string PositionObject;
    std::string LookAtTargetObject;
    std::string Thumbnail;
    ENGINE_JSON_RECORD(Scenario, Title, ScenarioObject, PositionObject, LookAtTargetObject, Thumbnail)
};

}  // namespace velmora
