#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// Base of every screen of the 2D interface: one virtual operation, GoBack, with no shared
// behaviour (the shell itself never calls it; a screen's back control does). A screen is shown by
// activating its object and hidden by deactivating it; there is no navigation stack.
class ScreenBase : public engine::Component {
public:
    virtual void GoBack() = 0;
};

}  // namespace velmora
