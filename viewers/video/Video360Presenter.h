#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class PlatformUI;

// Puts the 360-video view on screen for exactly as long as the side menu layout holds a player
// copy: the sphere (with its camera) and this widget set's player panel are shown and the set's
// main panel (the project view with its sub-screens and HUD), which would cover the view, is
// hidden, and so are the set's coach marks (the visible hint dismissed); when the copy goes (the
// close routine destroys it) they return as they were. Sits on an always-active object of its
// set, outside the main panel.
class Video360Presenter : public engine::Component {
public:
    engine::Ref<engine::SceneObject> playerPanel;
    engine::Ref<PlatformUI> set;

    void Update() override;

private:
    void Present(bool playing);

    bool presenting_ = false;
};

}  // namespace velmora
