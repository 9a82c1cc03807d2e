/*
 * Shared helpers that build the meshes and materials of planes, point clouds and the simulated
 * room, and find the object they hang under. Both mesh builders lay down all front vertices first,
 * mirror them into a second block with flipped normals, and then index the two blocks together, so
 * a back vertex is its front index plus the size of the front block.
 */
#include "engine/ar/TrackableVisuals.h"

#include "engine/ar/ARSessionOrigin.h"

namespace engine::ar_detail {
namespace {

// Appends the triangle once for each side, so no winding rule can cull it.
void AddTwoSided(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t back) {
    // Swapping b and c reverses the winding for the back side.
    mesh.indices.insert(mesh.indices.end(), {a, b, c, back + a, back + c, back + b});
}

void MirrorToBack(Mesh& mesh) {
    // Taken before the loop, because the loop appends to the same lists.
    const std::size_t count = mesh.positions.size();
    for (std::size_t i = 0; i < count; ++i) {
        mesh.positions.push_back(mesh.positions[i]);
        mesh.normals.push_back(-mesh.normals[i]);
        mesh.uvs.push_back(mesh.uvs[i]);
    }
}

}  // namespace

bool PolygonContains(const std::vector<Vector2>& polygon, const Vector2& point) {
    // Count the edges that a ray from the point towards +x crosses.
    bool inside = false;
    const std::size_t count = polygon.size();
    // j trails i by one and starts at the last corner, so the closing edge is tested too.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        // The first test skips horizontal edges, so the division never has a zero divisor, and it
        // counts a corner shared by two edges consistently. For the point (0, 0) in a square from
        // -1 to 1, only the edge at x = 1 is crossed: one flip, inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

MeshPtr PolygonMesh(const std::vector<Vector2>& polygon) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Polygon";
    for (const Vector2& corner : polygon) {
        mesh->positions.emplace_back(corner.x, 0.0f, corner.y);
        mesh->normals.push_back(kUp);
        mesh->uvs.push_back(corner);
    }
    const auto front = static_cast<std::uint32_t>(mesh->positions.size());
    MirrorToBack(*mesh);
    // A fan around corner 0: four corners give (0, 1, 2) and (0, 2, 3). With fewer than three
    // corners no triangle is added.
    for (std::uint32_t i = 1; i + 1 < front; ++i)
        AddTwoSided(*mesh, 0, i, i + 1, front);
    return mesh;
}

MeshPtr PointsMesh(const std::vector<Vector3>& points, float size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Points";
    const float half = size * 0.5f;
    for (const Vector3& point : points) {
        for (const Vector2 corner :
             {Vector2(-half, -half), Vector2(-half, half), Vector2(half, half), Vector2(half, -half)}) {
            mesh->positions.push_back(point + Vector3(corner.x, 0.0f, corner.y));
            mesh->normals.push_back(kUp);
            mesh->uvs.emplace_back(0.0f, 0.0f);
        }
    }
    const auto front = static_cast<std::uint32_t>(mesh->positions.size());
    MirrorToBack(*mesh);
    // Four vertices per point: the third point's square starts at index 8, and its back at 8 +
    // front.
    for (std::uint32_t first = 0; first < front; first += 4) {
        AddTwoSided(*mesh, first, first + 1, first + 2, front);
        AddTwoSided(*mesh, first, first + 2, first + 3, front);
    }
    return mesh;
}

MaterialPtr FlatMaterial(const char* name, const Color& color) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->shader = "Unlit/Color";
    material->SetColor("_Color", color);
    if (color.a < 1.0f)
        material->renderQueue = Material::kTransparentQueue;
    return material;
}

SceneObject& TrackablesParentOf(SceneObject& managerObject) {
    auto* origin = managerObject.GetComponent<ARSessionOrigin>();
    if (origin && origin->trackablesParent)
        return *origin->trackablesParent;
    return managerObject;
}

}  // namespace engine::ar_detail
