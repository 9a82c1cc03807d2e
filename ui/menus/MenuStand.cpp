/*
 * Places the menu canvas once per opening: LateUpdate notices the change from no menu visible to
 * one visible, and Place then takes its distance from DistanceAhead and its size from ScaleFor.
 * What it keeps between frames is shown_ and the design scale. Without an active camera the canvas
 * stays where it was.
 */
#include "ui/menus/MenuStand.h"

#include <algorithm>
#include <cmath>

#include "core/state/VelmoraManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"
#include "ui/menus/MenuManager.h"
#include "ui/style/UiBuilder.h"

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
    const float ahead = DistanceAhead(view);
    const engine::Vector3 at = view.position() + view.forward() * ahead - view.up() * drop;
    transform().SetLocalScale(ScaleFor(*camera, ahead));
    // A world canvas shows its face along its own forward: it looks the way the camera looks.
    transform().SetPositionAndRotation(at, engine::LookRotation(at - view.position(), view.up()));
    if (canvas)
        canvas->worldCamera = camera;
}

engine::Vector3 MenuStand::ScaleFor(const engine::Camera& camera, float ahead) {
    // Read once, before Place first overwrites the local scale; read later, it would shrink an
    // already shrunk canvas again.
    if (!designScale_)
        designScale_ = transform().localScale();
    // Standing at 0.6 with a distance of 1.2 gives 0.5: half the size at half the distance, hence
    // the same apparent size.
    float scale = ahead / distance;
    const float viewWidth =
        2.0f * ahead * std::tan(glm::radians(camera.fieldOfView) * 0.5f) * camera.aspect();
    const float width = engine::RectTransform::Of(gameObject()).sizeDelta().x * designScale_->x * scale;
    if (width > widestShareOfView * viewWidth)
        scale *= widestShareOfView * viewWidth / width;
    return *designScale_ * scale;
}

float MenuStand::DistanceAhead(const engine::Transform& view) const {
    // The menus' own buttons may carry colliders; the ray looks past the interface's layer.
    const int interface = engine::Layers::Mask(UiBuilder::kUILayerName);
    const auto hit =
        engine::Physics::Raycast(view.position(), view.forward(), distance + clearance,
                                 engine::Physics::kDefaultRaycastLayers & ~interface);
    if (!hit)
        return distance;
    // A hit at 0.8 gives 0.7; one at 0.3 gives 0.2, raised to 0.35. The ray reaches 1.3, so a hit
    // at 1.25 still pulls the canvas in to 1.15.
    return std::max(minimumDistance, hit->distance - clearance);
}

}  // namespace velmora
