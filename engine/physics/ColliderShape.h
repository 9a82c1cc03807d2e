#pragma once

// Internal to engine/physics: the Bullet side of a collider. Not for use outside this folder.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine {

// A collider's Bullet shape together with the storage it points into. Members are destroyed in
// reverse order, so the shape goes before the triangle data it references.
struct ColliderShape {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> unscaled;  // the triangle tree that a scaled mesh shape wraps
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace engine
