#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// The base of the behaviours that act when an animator enters or leaves one of its states: the
// component sits beside the animator (or is given one) and names the state it watches. It listens
// while enabled.
class AnimatorStateBehaviour : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // default: the one on its object
    std::string stateName;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnStateEnter(engine::Animator& /*animator*/) {}
    virtual void OnStateExit(engine::Animator& /*animator*/) {}

private:
    void Listen(bool on);
    void Entered(engine::Animator& source, const std::string& state);
    void Exited(engine::Animator& source, const std::string& state);
    engine::Ref<engine::Animator> listening_;
};

}  // namespace velmora
