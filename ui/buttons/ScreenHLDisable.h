#pragma once

#include "ui/buttons/AnimatorStateBehaviour.h"

namespace velmora {

// On leaving its state, deactivates the animator's object (a head-mounted screen that has played
// out).
class ScreenHLDisable : public AnimatorStateBehaviour {
protected:
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace velmora
