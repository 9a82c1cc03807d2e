#pragma once

#include "engine/scene/Prefab.h"

namespace engine {
class RectTransform;
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora {
class DesignController;
class PlatformUI;
class ProjectSectionScreen;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The video sub-screen of one widget set's section panel: below the top bar a grid of video
// tiles (thumbnail with a play mark over the name strip) and the list's failure line at the
// bottom. Fills the screen's and the set's video fields and returns the sub-screen.
engine::RectTransform& BuildVideoScreen(engine::SceneObject& parent, ProjectSectionScreen& panel,
                                        PlatformUI& set, const UiBuilder& ui);

// The 360-video list of the side menu: the panel (Video360Panel), its grid root and the tile
// template whose press plays the tile's video.
struct Video360ListParts {
    engine::RectTransform& panel;
    engine::RectTransform& root;
    engine::Prefab tileTemplate;
};
Video360ListParts BuildVideo360List(engine::SceneObject& parent, const UiBuilder& ui);

// The 360-video player panel of one widget set over its whole canvas: the drag area that turns
// the 360 camera, the auto-hiding controls (back, play/pause, forward, seek) and the close
// button. Shown while a 360 video plays.
void BuildVideo360Player(engine::SceneObject& canvas, PlatformUI& set, const UiBuilder& ui);

// The scene side of 360 playback: the sphere the video shows on, with its camera at the centre
// (both off until a video plays), the template player and the parent of its copies; fills the
// side menu layout's player fields.
void BuildVideo360Stage(engine::Scene& scene, DesignController& design);

}  // namespace velmora::app
