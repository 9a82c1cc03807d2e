/*
 * Creates point clouds as scene objects under the trackables parent and keeps references to them
 * in one list. A cloud's object can be destroyed elsewhere, so each operation first prunes the
 * references that have gone null; the loops rely on that when they dereference without a check.
 */
#include "engine/ar/ARPointCloudManager.h"

#include <algorithm>

#include "engine/ar/TrackableVisuals.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::size_t ARPointCloudManager::trackableCount() {
    Prune();
    return trackables_.size();
}

ARPointCloud* ARPointCloudManager::AddPointCloud(std::vector<Vector3> positions) {
    if (!isActiveAndEnabled())
        return nullptr;
    Prune();
    SceneObject& parent = ar_detail::TrackablesParentOf(gameObject());
    // The number is the live count plus one, so a name can repeat: after clouds 1 to 3, removing
    // the first makes the next one "ARPointCloud 3" again.
    SceneObject& object = parent.CreateChild("ARPointCloud " + std::to_string(trackables_.size() + 1));
    auto& renderer = object.AddComponent<MeshRenderer>();
    // The mesh must be built before the positions are moved into the component below.
    renderer.SetMesh(ar_detail::PointsMesh(positions, kPointSize));
    renderer.materials.push_back(
        pointMaterial ? pointMaterial : ar_detail::FlatMaterial("ARPointCloud", {1.0f, 0.45f, 0.0f, 1.0f}));
    auto& cloud = object.AddComponent<ARPointCloud>();
    cloud.positions = std::move(positions);
    trackables_.emplace_back(cloud);
    return &cloud;
}

void ARPointCloudManager::SetTrackablesActive(bool active) {
    Prune();
    for (const Ref<ARPointCloud>& cloud : trackables_)
        cloud->gameObject().SetActive(active);
}

void ARPointCloudManager::RemoveAllTrackables() {
    Prune();
    for (const Ref<ARPointCloud>& cloud : trackables_)
        gameObject().scene().Destroy(&cloud->gameObject());
    // Destruction waits for the frame's end, so clearing here makes the count zero at once.
    trackables_.clear();
}

void ARPointCloudManager::Prune() {
    std::erase_if(trackables_, [](const Ref<ARPointCloud>& cloud) { return !cloud; });
}

}  // namespace engine
