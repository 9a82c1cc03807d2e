#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace velmora {
class WorldspaceUI;
}  // namespace velmora

namespace velmora::app {

// The tours' world-space views, in the shell's look: the tour panel root with its controller under
// the world-space UI (WorldspaceUI::tourUIController), hidden until a free-look or AR camera is
// live, and the stop panel template: a world-space canvas (2 mm a unit) carrying a TourStopUI and
// its five annotation templates (a text marker, an image and a video card with thumbnail and
// "Loading" label, the left and right arrows), each a TourAnnotation on the "UI" layer. Defines
// the "StopTrigger" layer the stops' trigger parts move to. Call once, with the world-space UI.
void BuildTourPanels(engine::SceneObject& worldSpaceUI, WorldspaceUI& world);

}  // namespace velmora::app
