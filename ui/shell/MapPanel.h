#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace velmora {

// A stand-alone toggle between the engine's main camera and a camera that looks down on the
// dollhouse as a map. Opening tags the map camera "MainCamera" and turns the main camera's object
// and the open button off; closing reverses it. The main camera is the one in use two frames
// after start (the rig has made its choice by then). Owned by its scene object; it holds only
// references, and a missing one is skipped.
class MapPanel : public engine::Component {
public:
    static constexpr int kFramesBeforeMainCamera = 2;

    engine::Ref<engine::SceneObject> m_DollHouseCamera;
    engine::Ref<engine::SceneObject> m_OpenMapButton;
    engine::Ref<engine::SceneObject> m_CloseMapButton;
    engine::Ref<engine::SceneObject> m_MainCamera;  // found after start

    engine::SceneObject* OpenMapButton() const { return m_OpenMapButton.Get(); }

    void Start() override;
    void OnOpenMapButtonClick();
    void OnCloseMapButtonClick();

private:
    engine::Task FindMainCamera();
};

}  // namespace velmora
