#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The root of session space: the AR camera (the device's pose, moved by whatever drives it) and
// the parent of every trackable's object are its children. Session space is the origin's own
// space, so moving the origin moves the whole detected room. Without a trackables parent at
// Awake it creates a child "Trackables".
class ARSessionOrigin : public Component {
public:
    Ref<Camera> camera;
    Ref<SceneObject> trackablesParent;

    void Awake() override;
};

}  // namespace engine
