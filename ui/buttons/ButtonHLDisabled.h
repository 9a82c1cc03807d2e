#pragma once

#include "ui/buttons/AnimatorStateBehaviour.h"

namespace velmora {

// On entering its state, sets the alpha of every text mesh under the animator (inactive ones too)
// to 0.5, keeping the colour.
class ButtonHLDisabled : public AnimatorStateBehaviour {
public:
    static constexpr float kAlpha = 0.5f;

protected:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace velmora
