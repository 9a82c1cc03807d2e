#pragma once

#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"

namespace velmora {

// The store of the project's slide-panel placements.
class GlobalAnchorManager : public engine::Singleton<GlobalAnchorManager> {
public:
    // Fetches the project's stored placements; ends at once until the store exists.
    engine::Task GetAllPanelPosition() { co_return; }
};

}  // namespace velmora
