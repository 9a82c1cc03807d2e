/*
 * Merges the renderers' bounds into one box and writes it to the parent's box collider, which is
 * created on demand.
 */
#include "stage/presentation/ColliderToFit.h"

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

namespace velmora {

void ColliderToFit::FitColliderToChildren(engine::SceneObject& parentObject) {
    auto* collider = parentObject.GetComponent<engine::BoxCollider>();
    if (!collider)
        collider = &parentObject.AddComponent<engine::BoxCollider>();
    const std::vector<engine::Renderer*> renderers = parentObject.GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) {
        collider->center = engine::Vector3(0.0f);
        collider->size = engine::Vector3(0.0f);
        return;
    }
    // Starts from the first renderer's box, because growing an empty box at zero would pull the
    // world origin into the result.
    engine::Bounds total = renderers.front()->bounds();
    for (std::size_t i = 1; i < renderers.size(); ++i)
        total.Encapsulate(renderers[i]->bounds());
    collider->center = total.center - parentObject.transform().position();
    collider->size = total.size();
}

}  // namespace velmora
