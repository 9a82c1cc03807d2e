#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace velmora {

// A head-mounted screen driven by the animator on its object: enabling it waits one frame and
// sets the animator's bool "Enabled"; DisableScreen clears it (the animator's state machine then
// plays the screen out).
class ScreenControllerHL : public engine::Component {
public:
    static constexpr const char* kEnabledParameter = "Enabled";

    void OnEnable() override;
    engine::Task EnableScreen();
    void DisableScreen();
};

}  // namespace velmora
