/*
 * Each frame moves the object onto the active camera's line of sight, leaving its rotation alone.
 */
#include "training/handles/PanelPosition.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "training/handles/PanelPlacement.h"

namespace velmora {

void PanelPosition::Update() {
    engine::Camera* camera = panel_placement::ActiveCamera();
    // Without a camera the object stays where it last was.
    if (!camera)
        return;
    m_MainCamera = camera->gameObject();
    const engine::Transform& view = m_MainCamera->transform();
    transform().SetPosition(view.position() + view.forward() * m_PositionOffset.z);
}

}  // namespace velmora
