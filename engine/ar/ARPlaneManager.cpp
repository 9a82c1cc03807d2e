/*
 * Creates plane objects under a shared trackables parent and keeps references that turn empty when
 * a plane is destroyed. The methods here that use the list call Prune first, so their loops can
 * follow each reference without a test.
 */
#include "engine/ar/ARPlaneManager.h"

#include <algorithm>

#include "engine/ar/TrackableVisuals.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::size_t ARPlaneManager::trackableCount() {
    Prune();
    return trackables_.size();
}

ARPlane* ARPlaneManager::AddPlane(const Vector3& position, const Quaternion& rotation,
                                  std::vector<Vector2> boundary) {
    if (!isActiveAndEnabled())
        return nullptr;
    Prune();
    SceneObject& parent = ar_detail::TrackablesParentOf(gameObject());
    // The number is the live count plus one, not a unique id: with three planes, destroying the
    // first makes the next one ARPlane 3 again.
    SceneObject& object = parent.CreateChild("ARPlane " + std::to_string(trackables_.size() + 1));
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalRotation(rotation);
    auto& renderer = object.AddComponent<MeshRenderer>();
    // Built before the boundary is moved into the plane, since the move takes the points out of
    // this vector.
    renderer.SetMesh(ar_detail::PolygonMesh(boundary));
    renderer.materials.push_back(
        planeMaterial ? planeMaterial : ar_detail::FlatMaterial("ARPlane", {0.3f, 0.7f, 1.0f, 0.35f}));
    auto& plane = object.AddComponent<ARPlane>();
    plane.boundary = std::move(boundary);
    trackables_.emplace_back(plane);
    return &plane;
}

void ARPlaneManager::SetTrackablesActive(bool active) {
    Prune();
    for (const Ref<ARPlane>& plane : trackables_)
        plane->gameObject().SetActive(active);
}

void ARPlaneManager::RemoveAllTrackables() {
    Prune();
    for (const Ref<ARPlane>& plane : trackables_)
        gameObject().scene().Destroy(&plane->gameObject());
    // Makes the count 0 at once, though the objects last until the end of the frame.
    trackables_.clear();
}

void ARPlaneManager::Prune() {
    std::erase_if(trackables_, [](const Ref<ARPlane>& plane) { return !plane; });
}

}  // namespace engine
