#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

namespace velmora {

class MenuManager;

// Where the world-space furniture menus stand: on the world canvas that holds them, which this
// component, on that canvas, places in front of the active camera (distance ahead, a little below
// the line of sight, facing the viewer) each time one of the menus becomes visible, and whose
// pointer rays it then takes through that camera. Nearer than `distance` it shrinks, so it looks
// the same size and fits the view. The menus stay put while they are open, so a
// press lands where the menu was drawn. The menu manager itself never moves a menu.
class MenuStand : public engine::Component {
public:
    engine::Ref<MenuManager> menus;
    engine::Ref<engine::Canvas> canvas;
    float distance = 1.2f;  // metres ahead of the camera
    float drop = 0.15f;     // metres below the line of sight
    // Nearer than `distance` when something stands in the line of sight (the furniture the viewer
    // holds on, a wall): this much before it, and never nearer than `minimumDistance`.
    float clearance = 0.1f;
    float minimumDistance = 0.35f;
    // Nearer, the canvas shrinks to look as large as at `distance`, and never wider than this
    // share of the camera's view.
    float widestShareOfView = 0.9f;

    void LateUpdate() override;
    // Places the canvas in front of the active camera now.
    void Place();
    // How far ahead of the camera the canvas stands: `distance`, or before the first thing the
    // line of sight meets.
    float DistanceAhead(const engine::Transform& view) const;

private:
    // The canvas's scale for standing `ahead` metres before this camera.
    engine::Vector3 ScaleFor(const engine::Camera& camera, float ahead);

    bool shown_ = false;
    std::optional<engine::Vector3> designScale_;  // the scale the assembly gave, for `distance`
};

}  // namespace velmora
