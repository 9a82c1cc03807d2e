#pragma once

#include "engine/scene/Singleton.h"

namespace velmora {

// Owner of the AR session and the anchoring of the shared collection.
class ARAnchorPlacementManager : public engine::Singleton<ARAnchorPlacementManager> {
public:
    void CleanUpArObjects() {}
};

}  // namespace velmora
