#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with one material per sub-mesh; its local bounds follow the mesh.
class MeshRenderer : public Renderer {
public:
    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) {
        mesh_ = std::move(mesh);
        SetLocalBounds(mesh_ ? mesh_->ComputeBounds() : Bounds{});
    }

    // Per-slot materials, shared until a caller replaces one with its own copy.
    std::vector<MaterialPtr> materials;
    MaterialPtr material() const { return materials.empty() ? nullptr : materials.front(); }

private:
    MeshPtr mesh_;
};

}  // namespace engine
