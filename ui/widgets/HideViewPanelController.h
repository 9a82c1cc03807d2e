#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The key B toggles a panel: the first press hides it.
class HideViewPanelController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    bool open = true;

    void Update() override;
};

}  // namespace velmora
