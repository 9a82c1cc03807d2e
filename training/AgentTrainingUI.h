#pragma once

#include "engine/scene/Singleton.h"

namespace velmora {

// The training runner.
class AgentTrainingUI : public engine::Singleton<AgentTrainingUI> {
public:
    void ResetTrainingUi() {}
    void CloseAll() {}
    void ResetTrainingDemo() {}  // ends a running training demo; empty until the runner exists
};

}  // namespace velmora
