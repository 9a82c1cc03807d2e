#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// A collider shaped by a mesh. Non-convex, it is the exact triangle surface, meant for static
// geometry; raycasts hit its triangles from the front only, as the renderer draws them. Convex,
// it is the convex hull of the mesh's vertices. Added to an object that has a mesh renderer, it
// takes that renderer's mesh unless one was set before it awoke. Changing the mesh (or its version)
// or the convex flag rebuilds the shape before the next query.
class MeshCollider : public Collider {
public:
    MeshPtr sharedMesh;
    bool convex = false;

    void Awake() override;

private:
    std::unique_ptr<ColliderShape> BuildShape() override;
    bool ShapeOutdated() const override;

    bool built_ = false;
    MeshPtr builtMesh_;
    int builtVersion_ = 0;
    bool builtConvex_ = false;
};

}  // namespace engine
