#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora {
class PlatformUI;
class ScenarioManager;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The screen scenario buttons of one widget set: a strip below the HUD's top bar, hidden until a
// space has scenario buttons, holding one tile per scenario (its thumbnail over its title). The
// strip, its row and the tile template go into the set's scenario fields, from which the scenario
// manager takes them when it starts without a head-mounted display.
void BuildScenarioButtons(PlatformUI& set, const UiBuilder& ui);

// The scene's scenario manager with its head-mounted parts: the 3D button container and its
// visible root in front of the stage, the 3D button template (a plate with the thumbnail as its
// icon, an outline that fades in on gaze, a collider to point at) and the start sound.
ScenarioManager& BuildScenarioManager(engine::Scene& scene);

}  // namespace velmora::app
