#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace velmora {

// Gives UI rectangles box colliders so that gaze rays can hit them: 1 s after start it adds the
// direct children of `spaces` and then of `users` to uiObjects and puts on every entry a box of
// its rectangle's size delta, 0.01 deep.
class UIBtnsColliderAdder : public engine::Component {
public:
    static constexpr float kDelay = 1.0f;
    static constexpr float kDepth = 0.01f;

    std::vector<engine::Ref<engine::RectTransform>> uiObjects;
    engine::Ref<engine::SceneObject> spaces;
    engine::Ref<engine::SceneObject> users;

    void Start() override;

private:
    engine::Task AddColliders();
};

}  // namespace velmora
