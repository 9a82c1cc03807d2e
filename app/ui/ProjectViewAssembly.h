#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora {
class DesignController;
class PlatformUI;
class UiBuilder;
class VelmoraManager;
}  // namespace velmora

namespace velmora::app {

// Builds one widget set's project view under `canvas` (the set's screen canvas) and fills the
// set's project-view fields: the HUD root (mainPanel) with the header, the section panel and its
// four sub-screens, the side menu for 360-image sets and 360 videos, the mode and floor buttons
// and the user corner (projectScreen, projectSectionScreen, the viewers galleryManager =
// galleryController = the section panel's galleryManagerPrefab, panoImageController, the
// templates, roots and buttons); then, above it, the loading panel with its slider, cancel and
// close buttons (loadingScreen), the not-cached and no-internet panels and the anchor placement's
// close button, which stays outside mainPanel. The phone set stacks everything in one portrait
// column; the tablet set puts the section panel and the side menu beside the 3D view. Call once
// per set, after the shell's own screens (so the loading panel covers them) and before the menus.
void BuildProjectView(engine::Scene& scene, PlatformUI& set, const UiBuilder& builder, engine::SceneObject& canvas);

// Builds the one side-menu controller over both sets, once, after both project views exist. It
// chooses its set at creation, as the UI manager does.
DesignController& BuildDesignController(engine::Scene& scene, PlatformUI& phone, PlatformUI& tablet,
                                        VelmoraManager& state);

}  // namespace velmora::app
