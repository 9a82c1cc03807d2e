#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace velmora {

// Scales one panel into or out of view once a frame: growing from 0 toward 1 and snapped to 1 once
// the x scale reaches 0.999, shrinking from 1 toward 0 and snapped to 0 at 0.005, each frame by the
// factor frame time × speed. Starting another animation abandons the previous one where it stands.
// The one shared instance is VelmoraManager::panelTransition.
class PanelTransition : public engine::Component {
public:
    static constexpr int kShrinking = 0;
    static constexpr int kGrowing = 1;
    static constexpr int kIdle = 2;
    static constexpr float kGrownScale = 0.999f;
    static constexpr float kShrunkScale = 0.005f;

    engine::Ref<engine::SceneObject> obj;  // the panel being animated
    int transitionNo = kIdle;
    float speed = 5.0f;

    // Type 0 shrinks from scale 1, type 1 grows from scale 0; any other type only records the
    // type (and the panel) and animates nothing.
    void ScalePanel(engine::SceneObject& gobj, int transitionType);
    // A task for the caller to start: deactivates the object after the delay.
    engine::Task WaitToClose(engine::SceneObject& closing, float delay);

    void Update() override;
};

}  // namespace velmora
