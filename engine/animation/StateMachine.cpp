/*
 * Switches scene objects on and off so that the one held in current_ is the active state. Start
 * settles the listed objects; later changes touch just the old and the new one. A change by name
 * ends in the change by object.
 */
#include "engine/animation/StateMachine.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

void StateMachine::Start() {
    if (!current_ && defaultState)
        current_ = defaultState;
    for (const Ref<SceneObject>& state : states) {
        if (state && state != current_)
            state->SetActive(false);
    }
    if (SceneObject* state = current_.Get())
        state->SetActive(true);
}

void StateMachine::ChangeState(SceneObject& state) {
    SceneObject* previous = current_.Get();
    // Set before the SetActive calls, so code reached from them already reads the new state.
    current_ = Ref<SceneObject>(state);
    if (previous && previous != &state)
        previous->SetActive(false);
    state.SetActive(true);
}

bool StateMachine::ChangeState(std::string_view name) {
    for (const Ref<SceneObject>& state : states) {
        if (state && state->name() == name) {
            ChangeState(*state);
            return true;
        }
    }
    Log::Error("StateMachine " + gameObject().name() + " has no state " + std::string(name) + ".");
    return false;
}

void StateMachine::Exit() {
    SceneObject* previous = current_.Get();
    current_ = nullptr;
    if (previous)
        previous->SetActive(false);
}

}  // namespace engine
