#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Keeps a widget set's world-space menus active exactly while the set's own object is: the menus
// stand at the scene's root (a world canvas cannot be nested in the set's screen canvas), so the
// set's activation does not reach them by itself. Lives on the set's object; a destroyed root is
// left alone.
class MenuRootSwitch : public engine::Component {
public:
    engine::Ref<engine::SceneObject> menus;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmora
