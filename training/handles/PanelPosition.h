#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Keeps its object in front of the active camera, `m_PositionOffset.z` along the camera's forward
// direction, once a frame.
class PanelPosition : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_MainCamera;  // the active camera's object, taken each frame
    engine::Vector3 m_PositionOffset{0.0f};         // only z is used

    void Update() override;
};

}  // namespace velmora
