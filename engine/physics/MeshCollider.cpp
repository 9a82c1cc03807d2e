/*
 * Turns a mesh into a Bullet shape, either a triangle tree or a convex hull, and remembers which
 * mesh, version and mode it was built from. ShapeOutdated compares that record with the current
 * fields to decide when BuildShape must run again. Unusable vertices are filtered out on both
 * paths, and a mesh with nothing left gives no shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/physics/ColliderShape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void AppendVertex(std::vector<btScalar>& out, const Vector3& v) {
    out.insert(out.end(), {v.x, v.y, v.z});
}

// The mesh's triangles whose three indices are in range and whose corners are finite numbers;
// a trailing partial triangle is ignored.
std::vector<int> ValidTriangles(const Mesh& mesh) {
    std::vector<int> indices;
    const std::size_t count = mesh.positions.size();
    // With 7 indices, i takes 0 and 3; at 6 the test 8 < 7 fails, so the seventh index is dropped.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t index = mesh.indices[i + k];
            // The range test must come before the finite test, which reads positions[index].
            valid = valid && index < count && IsFinite(mesh.positions[index]);
        }
        if (!valid)
            continue;
        for (std::size_t k = 0; k < 3; ++k)
            indices.push_back(static_cast<int>(mesh.indices[i + k]));
    }
    return indices;
}

std::unique_ptr<ColliderShape> BuildTriangleMesh(const Mesh& mesh) {
    auto result = std::make_unique<ColliderShape>();
    result->indices = ValidTriangles(mesh);
    if (result->indices.empty())
        return nullptr;
    result->vertices.reserve(mesh.positions.size() * 3);
    // A broken vertex becomes zero instead of being skipped, so later vertices keep the positions
    // that the indices refer to. No kept triangle uses it.
    for (const Vector3& position : mesh.positions)
        AppendVertex(result->vertices, IsFinite(position) ? position : Vector3(0.0f));
    result->triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(result->indices.size() / 3), result->indices.data(), 3 * sizeof(int),
        static_cast<int>(mesh.positions.size()), result->vertices.data(), 3 * sizeof(btScalar));
    // The tree reads the vertex and index arrays in place, so neither vector may be resized from
    // here on.
    auto tree = std::make_unique<btBvhTriangleMeshShape>(result->triangles.get(), true);
    // The world applies the object's scale through the scaled wrapper, so the tree is built once.
    result->shape = std::make_unique<btScaledBvhTriangleMeshShape>(tree.get(), btVector3(1, 1, 1));
    // The wrapper holds a plain pointer to the tree. Moving the unique_ptr leaves the tree at the
    // same address, and result keeps it alive.
    result->unscaled = std::move(tree);
    return result;
}

std::unique_ptr<ColliderShape> BuildConvexHull(const Mesh& mesh) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& position : mesh.positions) {
        // Passing false puts off the bounding box update for each point; recalcLocalAabb does it
        // once at the end.
        if (IsFinite(position))
            hull->addPoint(btVector3(position.x, position.y, position.z), false);
    }
    if (hull->getNumPoints() == 0)
        return nullptr;
    hull->optimizeConvexHull();
    // No rounding margin: rays meet the hull's faces, not a shell around them.
    hull->setMargin(0.0f);
    hull->recalcLocalAabb();
    auto result = std::make_unique<ColliderShape>();
    result->shape = std::move(hull);
    return result;
}

}  // namespace

void MeshCollider::Awake() {
    if (sharedMesh)
        return;
    if (const MeshRenderer* renderer = GetComponent<MeshRenderer>())
        sharedMesh = renderer->mesh();
}

bool MeshCollider::ShapeOutdated() const {
    return !built_ || sharedMesh != builtMesh_ || convex != builtConvex_ ||
           (sharedMesh && sharedMesh->version != builtVersion_);
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape() {
    // The record is taken before the null check, so a collider without a mesh also counts as built
    // and is not retried on each sync.
    built_ = true;
    builtMesh_ = sharedMesh;
    builtVersion_ = sharedMesh ? sharedMesh->version : 0;
    builtConvex_ = convex;
    if (!sharedMesh)
        return nullptr;
    return convex ? BuildConvexHull(*sharedMesh) : BuildTriangleMesh(*sharedMesh);
}

}  // namespace engine
