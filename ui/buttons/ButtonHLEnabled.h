#pragma once

#include "ui/buttons/AnimatorStateBehaviour.h"

namespace velmora {

// On entering its state, sets the alpha of every text mesh under the animator (inactive ones too)
// to 1, keeping the colour.
class ButtonHLEnabled : public AnimatorStateBehaviour {
public:
    static constexpr float kAlpha = 1.0f;

protected:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace velmora
