#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace velmora {
class PlatformUI;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The render layer of the 360 view's sphere: only the 360 camera draws it.
inline constexpr int kPanoImageLayer = 14;

// Builds one widget set's 360-image viewer: its panel in the side menu's body (the grid of
// thumbnail tiles), the failure notice and the full-screen panel over the 360 view with its close
// button at the top right (both under `viewParent`, outside the side menu, which hides while an image
// shows), and the 360 view itself, a root object of the scene: the inside-out sphere on its own
// layer and the camera that draws it over the stage, turned by dragging. Sets the set's
// panoImageController and panoZoom (the full-screen panel). The panel, the full-screen panel and
// the 360 view start hidden.
void BuildPanoImageView(engine::SceneObject& sideMenuBody, engine::SceneObject& viewParent, PlatformUI& set,
                        const UiBuilder& ui);

}  // namespace velmora::app
