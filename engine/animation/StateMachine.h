#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A state machine whose states are scene objects: the current state's object is active, the
// others are not. Before its first frame it deactivates every listed state but the current one,
// entering the default state (if any) when no state was changed to yet.
class StateMachine : public Component {
public:
    std::vector<Ref<SceneObject>> states;
    Ref<SceneObject> defaultState;

    // Deactivates the current state's object and activates the new one. Changing to the current
    // state only makes sure it is active.
    void ChangeState(SceneObject& state);
    // The listed state with this object name; an unknown name logs an error and changes nothing.
    bool ChangeState(std::string_view name);
    // Deactivates the current state's object and leaves no state current.
    void Exit();

    SceneObject* currentState() const { return current_.Get(); }

    void Start() override;

private:
    Ref<SceneObject> current_;
};

}  // namespace engine
