#pragma once

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace velmora {
class PlatformUI;
class ProjectSectionScreen;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The contact sub-screen of one widget set's section panel: below the top bar a scrolling list of
// contact cards (each as tall as its card makes itself) and, under it, the single-contact picture
// of a one-contact section. Fills the screen's and the set's contact fields (panel, list root,
// card template, single-contact image) and returns the sub-screen, shown by the section panel.
engine::RectTransform& BuildContactScreen(engine::SceneObject& parent, ProjectSectionScreen& panel,
                                          PlatformUI& set, const UiBuilder& ui);

}  // namespace velmora::app
