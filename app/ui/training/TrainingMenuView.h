#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace velmora {
class TrainingMenu;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The training menu on the world-space menus' canvas: under a "TrainingMenu" child of `canvas`
// (which carries the menu) a root with the background card, the header bar, the family panel
// (its button grid below the header), the section panel (four section buttons a page between the
// page buttons, a close button in the header) and the close confirmation, all hidden until the
// menu shows them; and the button template. While a list is shown the header stands over it, and
// each time the menu comes into view the canvas is placed before the camera as for the other
// furniture menus. Returns the menu for MenuManager::trainingMenu.
TrainingMenu& BuildTrainingMenu(engine::SceneObject& canvas, const UiBuilder& ui);

}  // namespace velmora::app
