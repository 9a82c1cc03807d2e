#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora {
class TourAnnotationScreen;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// One widget set's tour annotation screen over its screen canvas, in the shell's look, its root
// hidden: the text card that slides in from the right edge (tablet) or the bottom edge (phone) to
// its target and back, the image view (a card over a scrim with the picture and its "Loading"
// label) and the video view (the same card with the picture, a play/pause toggle, the elapsed and
// remaining times and the seek slider, and a media player of its own). Call once per set.
TourAnnotationScreen& BuildTourAnnotationScreen(engine::Scene& scene, const UiBuilder& ui,
                                                engine::SceneObject& overlay);

}  // namespace velmora::app
