#include "ui/menus/MenuStand.h"

#include "core/state/VelmoraManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "stage/camera/CameraManager.h"
#include "ui/menus/MenuManager.h"

namespace velmora {

void MenuStand::LateUpdate() {
    const bool shown = menus && (menus->IsInteractionMenuEnable() || menus->IsCatalogueMenuEnable());
    if (shown && !shown_)
        Place();
    shown_ = shown;
}

void MenuStand::Place() {
    VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    engine::Camera* camera = cameras ? cameras->currentActiveCamera.Get() : nullptr;
    if (!camera)
        return;
    const engine::Transform& view = camera->transform();
    const engine::Vector3 at = view.position() + view.forward() * distance - view.up() * drop;
    // A world canvas shows its face along its own forward: it looks the way the camera looks.
    transform().SetPositionAndRotation(at, engine::LookRotation(at - view.position(), view.up()));
    if (canvas)
        canvas->worldCamera = camera;
}

}  // namespace velmora
