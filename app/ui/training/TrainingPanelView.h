#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora {
class AgentTrainingUI;
class PlayspaceManager;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The training panel in the space: a scene root (the playspace's agentTrainingUI, inactive until a
// project loads) carrying the runner and its billboard, with one world-space canvas in the
// shell's look whose centre is the runner's origin:
// - the big text panel (header band, title, paged text with its page buttons, the answer grid
//   with its option button template, the continue button), the trainer hint beside it and the
//   customer picture on its other side;
// - the small task panel (title, check box and its text), the loading indicator with the media
//   download progress, the private-session badge and the coach panel, all hidden;
// - the three audio sources (customer, footsteps, introduction);
// - the direction finder's holder (findPanelRoot, the FindPanel instance), whose arrows each
//   widget set draws (BuildDirectionFinderView).
// The runner's origin stands at eye height over the training position (its offset is the
// scene's), at a node's UI anchor or at a task spot. Call once, after the stage.
AgentTrainingUI& BuildTrainingPanel(engine::Scene& scene, PlayspaceManager& playspace);

// One widget set's direction finder: the left and right arrows at the edges of its screen canvas.
// While the set is the current one, the scene's FindPanel drives these arrows, and they show only
// while the finder's holder is shown. Call once per widget set, after BuildTrainingPanel.
void BuildDirectionFinderView(const UiBuilder& ui, engine::SceneObject& overlay);

}  // namespace velmora::app
