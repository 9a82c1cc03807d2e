#pragma once

#include "engine/animation/Tween.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The slide of the settings, info and region-server panels: remembers the panel's local position,
// shows it by activating it and moving it to (0, remembered y, 0) in 0.3 s, and closes it by
// moving it back and deactivating it when the move completes. A value owned by its screen.
class SlidingPanel {
public:
    static constexpr float kSeconds = 0.3f;

    void Remember(engine::SceneObject& panel);
    void Show();
    void Close();
    const engine::Vector3& remembered() const { return remembered_; }

private:
    engine::Ref<engine::SceneObject> panel_;
    engine::Vector3 remembered_{0.0f};
};

}  // namespace velmora
