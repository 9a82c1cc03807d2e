#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora {
class PlatformUI;
class UIManager;
class UiBuilder;
class VelmoraManager;
}  // namespace velmora

namespace velmora::app {

// Builds one widget set's menus and hint layers and fills their PlatformUI fields (menuManager,
// coachMarksController, coachMarkTutorial, tourAnnotationScreen, privateSession,
// userRoleSelector, audioChannelScreen):
// - at the scene's root, active while the set's object is, the world-space furniture menus: a
//   world canvas with the interaction menu and the catalogue (four item buttons, the page buttons
//   and the scroll thumb), the training menu holder and the click-away closer; the canvas stands
//   in front of the active camera whenever a menu becomes visible;
// - under `overlay` (the set's screen canvas, above its HUD root, so the hints stay visible while
//   anchor placement hides the HUD): the coach marks, the tips tutorial with its progress dots,
//   the private-session panel, the tour annotation panel and the audio-channel screen, all hidden.
// Call once per widget set, after the set's screens exist.
void BuildMenus(engine::Scene& scene, PlatformUI& set, const UiBuilder& builder,
                engine::SceneObject& overlay);

// Builds, once per scene, the widgets shared by both sets: the panel animator
// (state.panelTransition), the voice switch (state.voiceCommunication) and the world-space UI
// root with its loading dots (ui.worldSpaceUI).
void BuildSharedWidgets(engine::Scene& scene, VelmoraManager& state, UIManager& ui);

}  // namespace velmora::app
