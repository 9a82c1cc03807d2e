#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

// The side menu of one widget set's project view, where 360-image sets and 360 videos show: its
// close button, the 360-video tile template, the list root (the set's video360Root) and the
// panel that holds them. It sits on the set's sideMenuPanel; the side-menu controller takes the
// chosen set's at creation. It does nothing itself.
class SideMenu : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Prefab video360Prefab;  // builds a Video360Controller
    engine::Ref<engine::RectTransform> video360Root;
    engine::Ref<engine::SceneObject> Video360Panel;
};

}  // namespace velmora
