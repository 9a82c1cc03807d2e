/*
 * Stores a line's points and turns them into a camera-facing ribbon for each camera that asks. The
 * setters refresh the local bounds at once, while the mesh is built only in AppendDrawItems, since
 * its shape depends on the viewpoint. WorldPoints brings both point modes into world space first,
 * so BuildMesh needs no transform of its own.
 */
#include "engine/render/LineRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

LineRenderer::LineRenderer() : defaultMaterial_(std::make_shared<Material>()) {
    defaultMaterial_->shader = "Unlit/Color";
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; growing it keeps the existing points and adds new ones at
    // zero.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
    RefreshBounds();
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds (" +
                   std::to_string(positionCount()) + " points)");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
    // This rescans all points, so filling a long line is cheaper through SetPositions, which does
    // it once.
    RefreshBounds();
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return Vector3{0.0f};
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    RefreshBounds();
}

void LineRenderer::RefreshBounds() {
    if (positions_.empty()) {
        SetLocalBounds({});
        return;
    }
    Vector3 low{std::numeric_limits<float>::max()};
    Vector3 high{std::numeric_limits<float>::lowest()};
    for (const Vector3& point : positions_) {
        // Bounds are kept in the object's space, so world-space points are taken back through the
        // transform.
        const Vector3 local = useWorldSpace ? transform().InverseTransformPoint(point) : point;
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    SetLocalBounds(Bounds::FromMinMax(low, high));
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    points.reserve(positions_.size() + 1);
    for (const Vector3& point : positions_)
        points.push_back(useWorldSpace ? point : transform().TransformPoint(point));
    // With two points, closing the loop would only draw the same segment again.
    if (loop && points.size() > 2)
        points.push_back(points.front());
    return points;
}

void LineRenderer::BuildMesh(const Vector3& viewpoint, Mesh& mesh) const {
    const std::vector<Vector3> points = WorldPoints();
    mesh.positions.clear();
    mesh.colors.clear();
    mesh.uvs.clear();
    mesh.normals.clear();
    mesh.indices.clear();
    mesh.subMeshes.clear();
    ++mesh.version;
    if (points.size() < 2)
        return;

    // Distance covered up to each point: segments of length 3 and 1 give 0, 3, 4, so t is 0, 0.75
    // and 1. Widths 1 to 2 then give 1.75 at the middle point.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Inner points use the direction between both neighbours, so adjoining segments share one
        // edge; an end point stands in for its missing neighbour.
        const Vector3 before = points[i > 0 ? i - 1 : i];
        const Vector3 after = points[i + 1 < points.size() ? i + 1 : i];
        const Vector3 tangent = after - before;
        Vector3 side = glm::cross(tangent, viewpoint - points[i]);
        const float sideLength = glm::length(side);
        // The cross product vanishes where the line points straight at the viewer or neighbours
        // coincide. Zero width there avoids a division that would put NaN in the mesh.
        side = sideLength > 1e-8f ? side / sideLength : Vector3{0.0f};
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        const float halfWidth = Lerp(startWidth, endWidth, t) * widthMultiplier * 0.5f;
        const Color color = colorGradient.Evaluate(t);
        mesh.positions.push_back(points[i] - side * halfWidth);
        mesh.positions.push_back(points[i] + side * halfWidth);
        mesh.uvs.push_back({t, 0.0f});
        mesh.uvs.push_back({t, 1.0f});
        mesh.colors.push_back(color);
        mesh.colors.push_back(color);
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Each point owns two vertices, so segment 1 uses 2 to 5, as triangles 2, 3, 4 and 3, 5,
        // 4.
        const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
    }
    mesh.subMeshes.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
}

void LineRenderer::AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) {
    // One shared mesh would be rebuilt by the next camera before this one's is drawn.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Line";
    BuildMesh(camera.transform().position(), *mesh);
    if (mesh->indices.empty())
        return;
    const MaterialPtr& used = material ? material : defaultMaterial_;
    // The vertices are already in world space, hence the identity model matrix.
    items.push_back({std::move(mesh), 0, used, Matrix4{1.0f}, used->renderQueue, 0.0f});
}

}  // namespace engine
