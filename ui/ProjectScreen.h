#pragma once

#include <memory>

#include "content_loading/space/DollhouseFloor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The project view's HUD: floor buttons, the floor panel and the user list.
class ProjectScreen : public engine::Component {
public:
    engine::Ref<engine::SceneObject> CurrentUserListPanel;

    void DestroyFloorButtons() {}
    void InstantiateFloorButtons(const std::shared_ptr<DollhouseFloor>& /*floor*/,
                                 engine::SceneObject& /*level*/) {}
    void ToggleFloorPanel(bool /*show*/) {}
};

}  // namespace velmora
