#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// Sits on a hover label beside its animator and stands for the label's closing state: when the
// animator enters the state named `stateName`, the label goes back to the hover manager's pool.
class DeactivateOnStateEnter : public engine::Component {
public:
    static constexpr const char* kClosedState = "Closed";

    std::string stateName = kClosedState;
    engine::Ref<engine::Animator> animator;  // the label's; its own object's when not set

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    void OnStateEnter(engine::Animator& animator, const std::string& state);
};

}  // namespace velmora
