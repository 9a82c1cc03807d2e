#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The side-menu controller of the project view.
class DesignController : public engine::Singleton<DesignController> {
public:
    engine::Ref<engine::SceneObject> Video360Panel;
    engine::Ref<engine::SceneObject> CameraManagerReference;  // the camera rig object
    engine::Ref<engine::SceneObject> MediaPlayerContainer;

    // Shows or hides the side menu and the project name; empty until the side menu exists.
    void ToggleCurrentPlatformUI(bool /*show*/) {}
};

}  // namespace velmora
