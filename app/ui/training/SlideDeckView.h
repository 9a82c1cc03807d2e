#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace velmora {
class SlideDeckManager;
}  // namespace velmora

namespace velmora::app {

// The slide deck in the shell's look, both of its widget sets:
// - the world-space panel (a scene root carrying the deck, its video player and a world canvas,
//   2 mm a unit, placed at the station's slide anchor when a slide is shown): the slide holder
//   with the slide image and the hotspots (template: pivot top-left, box collider, hotspot cursor),
//   the video holder, the tool panel (first, previous, next and last page, edit, full screen and
//   close), the annotation display (image or text, with its close button), the close
//   confirmation, the edit mode's move handle area with its cursor markers and the two resize
//   handles (with done and reset), and the loading indicator;
// - the full-screen panel (its own screen canvas above the HUD): a header with back-to-space and
//   close, the slide fitted into the area between header and tool bar, the page buttons, the
//   loading indicator and the close confirmation.
// Call once, after the shell's widget sets exist.
SlideDeckManager& BuildSlideDeck(engine::Scene& scene);

}  // namespace velmora::app
