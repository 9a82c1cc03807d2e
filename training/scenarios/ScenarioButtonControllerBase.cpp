/*
 * Passes a button's space id and scenario title to the network director; without a director the
 * request is dropped silently.
 */
#include "training/scenarios/ScenarioButtonControllerBase.h"

#include "collaboration/NetworkDirector.h"

namespace velmora {

void ScenarioButtonControllerBase::RequestScenarioLoad() const {
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->LoadSpace(spaceId, scenario.Title);
}

}  // namespace velmora
