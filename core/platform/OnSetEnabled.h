#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

// Runs configured actions when the component is enabled and when it is disabled.
class OnSetEnabled : public engine::Component {
public:
    std::vector<std::function<void()>> onSetEnabled;
    std::vector<std::function<void()>> OnSetDisabled;

    void OnEnable() override { Run(onSetEnabled); }
    void OnDisable() override { Run(OnSetDisabled); }

private:
    static void Run(const std::vector<std::function<void()>>& actions) {
        for (const auto& action : actions)
            action();
    }
};

}  // namespace velmora
