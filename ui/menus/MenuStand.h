#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace velmora {

class MenuManager;

// Where the world-space furniture menus stand: on the world canvas that holds them, which this
// component, on that canvas, places in front of the active camera (distance ahead, a little below
// the line of sight, facing the viewer) each time one of the menus becomes visible, and whose
// pointer rays it then takes through that camera. The menus stay put while they are open, so a
// press lands where the menu was drawn. The menu manager itself never moves a menu.
class MenuStand : public engine::Component {
public:
    engine::Ref<MenuManager> menus;
    engine::Ref<engine::Canvas> canvas;
    float distance = 1.2f;  // metres ahead of the camera
    float drop = 0.15f;     // metres below the line of sight

    void LateUpdate() override;
    // Places the canvas in front of the active camera now.
    void Place();

private:
    bool shown_ = false;
};

}  // namespace velmora
