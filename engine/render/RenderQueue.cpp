/*
 * Turns a scene into one sorted list of draw items for a camera. Renderers on a drawn layer append
 * their items, mesh renderers through the helper and generated ones through their own override.
 * Those items then share their renderer's depth, and the sort runs last.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

void AppendMeshRenderer(const MeshRenderer& renderer, std::vector<DrawItem>& items) {
    const MeshPtr& mesh = renderer.mesh();
    if (!mesh || mesh->positions.empty())
        return;
    const std::size_t slots = std::max<std::size_t>(mesh->subMeshes.size(), 1);
    const Matrix4 model = renderer.transform().localToWorldMatrix();
    // Stops at the shorter list: 3 sub-meshes with 2 materials give slots 0 and 1. A mesh without
    // sub-meshes still counts as one slot.
    for (std::size_t slot = 0; slot < slots && slot < renderer.materials.size(); ++slot) {
        const MaterialPtr& material = renderer.materials[slot];
        if (material)
            items.push_back({mesh, slot, material, model, Shader::QueueOf(*material), 0.0f});
    }
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(const Scene& scene, const Camera& camera) {
    std::vector<DrawItem> items;
    const Matrix4 view = camera.worldToCameraMatrix();
    for (Renderer* renderer : scene.FindObjectsOfType<Renderer>()) {
        if (!camera.DrawsLayer(renderer->gameObject().layer()))
            continue;
        const std::size_t first = items.size();
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer))
            AppendMeshRenderer(*meshRenderer, items);
        else if (auto* generated = dynamic_cast<GeneratedRenderer*>(renderer))
            generated->AppendDrawItems(camera, items);
        // Read after the items are appended, because a generated renderer may rebuild its mesh and
        // local bounds while appending.
        const float depth = (view * Vector4(renderer->bounds().center, 1.0f)).z;
        for (std::size_t i = first; i < items.size(); ++i)
            items[i].depth = depth;
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue)
            return a.queue < b.queue;
        // Opaque items of one queue compare equal, so the stable sort keeps their scene order.
        return a.queue >= kFirstTransparentQueue && a.depth > b.depth;
    });
    return items;
}

}  // namespace engine
