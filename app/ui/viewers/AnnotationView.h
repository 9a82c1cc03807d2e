#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora {
class DollhouseAnnotationManager;
class PlatformUI;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The scene-wide space annotation manager with what it shows: the info canvas (a world-space
// card in the shell's look: header band with the title over the description, hidden under the
// manager until an annotation opens), the selection sound, and the hotspot panorama view (a root
// far below the stage holding the inside-out sphere and its own camera, which turns by dragging).
DollhouseAnnotationManager& BuildAnnotationManager(engine::Scene& scene);

// One widget set's controls of the annotations, over its screen canvas: the top bar's annotation
// close button closes the open annotation for the session, and the panorama view's own close
// button (the HUD is hidden while the view shows) stands in the top corner while the view is open.
void BuildAnnotationView(PlatformUI& set, const UiBuilder& ui, engine::SceneObject& canvas);

}  // namespace velmora::app
