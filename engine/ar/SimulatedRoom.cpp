/*
 * Draws a simulated room and feeds its floor to the AR managers as if a device had detected it.
 * Start builds the floor and wall meshes once from the polygon, and LateUpdate shows them only
 * while the AR camera is on. Update asks every frame whether detection is due; from then on it
 * stays due, and the two detection steps limit themselves by doing nothing while their manager
 * already has a trackable. Both convert from the room's space through world space into that of the
 * trackables parent.
 */
#include "engine/ar/SimulatedRoom.h"

#include <algorithm>
#include <cstdint>

#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARPointCloudManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARSessionOrigin.h"
#include "engine/ar/TrackableVisuals.h"
#include "engine/loop/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kFeaturePointLift = 0.005f;  // metres above the floor, so the points show on it
// The drawn floor lies this far below the detected one, so a plane drawn over it does not flicker.
constexpr float kFloorDrop = 0.003f;  // metres

// A checker of half-metre squares makes distance and turns visible on an otherwise even floor.
TexturePtr CheckerTexture() {
    // PolygonMesh uses the corner positions as texture coordinates, so one repeat of the texture
    // spans one metre. Its 8 texels hold two squares of 4 each way, which makes each square half a
    // metre.
    constexpr int kSize = 8;
    auto texture = std::make_shared<Texture>();
    texture->name = "RoomFloor";
    texture->width = texture->height = kSize;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // For x = 5, y = 2 the sum is 1 + 0, which is odd, so the texel is dark (160). Blue is
            // 20 lower than the other channels, which gives the grey a warm tint.
            const bool light = ((x / (kSize / 2)) + (y / (kSize / 2))) % 2 == 0;
            const std::uint8_t value = light ? 200 : 160;
            texture->pixels.insert(texture->pixels.end(),
                                   {value, value, static_cast<std::uint8_t>(value - 20), 255});
        }
    }
    return texture;
}

// The room is the camera feed: drawn as filmed, without the scene's light.
MaterialPtr FeedMaterial(const char* name, const Color& color, TexturePtr texture = nullptr) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->shader = "Unlit/Texture";
    material->SetColor("_Color", color);
    if (texture)
        material->SetTexture("_MainTex", std::move(texture));
    return material;
}

// The vertical quads standing on each edge of the floor polygon, seen from both sides, each a
// little lighter or darker than the last so that the corners show.
MeshPtr WallsMesh(const std::vector<Vector2>& polygon, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "RoomWalls";
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 a = polygon[i];
        // The modulo joins the last corner to the first, which closes the ring of walls.
        const Vector2 b = polygon[(i + 1) % count];
        const Vector3 along(b.x - a.x, 0.0f, b.y - a.y);
        const Vector3 inward = glm::normalize(glm::cross(kUp, along));
        // Each wall adds its own four corners, so the second wall's indices start at 4.
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const Vector3& corner : {Vector3(a.x, 0, a.y), Vector3(a.x, height, a.y),
                                      Vector3(b.x, height, b.y), Vector3(b.x, 0, b.y)}) {
            mesh->positions.push_back(corner);
            mesh->normals.push_back(inward);
            mesh->uvs.emplace_back(0.0f, 0.0f);
        }
        // Two triangles in one winding and the same two reversed, all on the same four vertices,
        // so the wall shows from inside and outside.
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3,
                                                   first, first + 2, first + 1, first, first + 3, first + 2});
    }
    return mesh;
}

// The mean of the corners, not the centre of the area; the default floor gives (0, 0.5). An empty
// polygon gives zero instead of a division by zero.
Vector2 Centre(const std::vector<Vector2>& polygon) {
    Vector2 sum(0.0f);
    for (const Vector2& corner : polygon)
        sum += corner;
    return polygon.empty() ? sum : sum / static_cast<float>(polygon.size());
}

}  // namespace

void SimulatedRoom::Start() {
    BuildVisuals();
}

void SimulatedRoom::BuildVisuals() {
    SceneObject& visuals = gameObject().CreateChild("RoomVisuals");
    // Kept so that LateUpdate can switch floor and walls together through their common parent.
    visuals_ = visuals;
    SceneObject& floorObject = visuals.CreateChild("RoomFloor");
    floorObject.transform().SetLocalPosition({0.0f, -kFloorDrop, 0.0f});
    auto& floor = floorObject.AddComponent<MeshRenderer>();
    floor.SetMesh(ar_detail::PolygonMesh(floorPolygon));
    floor.materials.push_back(FeedMaterial("RoomFloor", {1, 1, 1, 1}, CheckerTexture()));
    auto& walls = visuals.CreateChild("RoomWalls").AddComponent<MeshRenderer>();
    walls.SetMesh(WallsMesh(floorPolygon, wallHeight));
    walls.materials.push_back(FeedMaterial("RoomWalls", {0.85f, 0.83f, 0.78f, 1}));
}

void SimulatedRoom::Update() {
    if (!DetectionDue())
        return;
    DetectFloor();
    DetectFeaturePoints();
}

// The room is what the device's camera films: other cameras do not see it.
void SimulatedRoom::LateUpdate() {
    if (!visuals_)
        return;
    const bool filmed = origin && origin->camera && origin->camera->isActiveAndEnabled();
    // Compared first, so SetActive is called only when the camera's state has changed.
    if (visuals_->activeSelf() != filmed)
        visuals_->SetActive(filmed);
}

bool SimulatedRoom::DetectionDue() const {
    // The null checks come before the uses that depend on them, and the demand for three corners
    // also covers the front() call in DetectFeaturePoints. With a reset at 12.0 s and a delay of 1
    // s, detection is due from 13.0 s on.
    return session && session->isTracking() && origin && floorPolygon.size() >= 3 &&
           Time::timeAsDouble() - session->lastResetTime() >= static_cast<double>(detectionDelay);
}

void SimulatedRoom::DetectFloor() {
    auto* planes = origin->GetComponent<ARPlaneManager>();
    // One plane is enough to stop this step. When the plane is removed, by a session reset or
    // otherwise, the floor is detected again.
    if (!planes || !planes->isActiveAndEnabled() || planes->trackableCount() > 0)
        return;
    const Vector2 centre = Centre(floorPolygon);
    std::vector<Vector2> boundary;
    // The boundary is relative to the plane's own position: the default corner (-3, -2.5) becomes
    // (-3, -3) around the centre (0, 0.5).
    for (const Vector2& corner : floorPolygon)
        boundary.push_back(corner - centre);
    const Transform& parent = ar_detail::TrackablesParentOf(origin->gameObject()).transform();
    const Vector3 position =
        parent.InverseTransformPoint(transform().TransformPoint({centre.x, 0.0f, centre.y}));
    // Removing the parent's rotation from the room's leaves the rotation relative to the parent,
    // to match the position above.
    const Quaternion rotation = glm::inverse(parent.rotation()) * transform().rotation();
    planes->AddPlane(position, rotation, std::move(boundary));
}

void SimulatedRoom::DetectFeaturePoints() {
    auto* clouds = origin->GetComponent<ARPointCloudManager>();
    if (!clouds || !clouds->isActiveAndEnabled() || clouds->trackableCount() > 0)
        return;
    // Candidates are drawn from the bounding box of the floor. Starting from a real corner keeps
    // the box right for a floor that does not contain the zero point.
    Vector2 low = floorPolygon.front();
    Vector2 high = low;
    for (const Vector2& corner : floorPolygon) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // A fixed sequence, so every run sees the same points.
    std::uint32_t seed = 2463534242u;
    // A xorshift generator: a state that starts nonzero never becomes zero, so the sequence cannot
    // get stuck. The result lies in [0, 1) in steps of 1/10000.
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<float>(seed % 10000u) / 10000.0f;
    };
    const Transform& parent = ar_detail::TrackablesParentOf(origin->gameObject()).transform();
    std::vector<Vector3> points;
    // The limit of 20 tries per wanted point, 800 for the default 40, ends the loop when the
    // polygon fills little of its box; the cloud then has fewer points.
    for (int attempt = 0;
         static_cast<int>(points.size()) < featurePointCount && attempt < featurePointCount * 20; ++attempt) {
        const Vector2 at(low.x + (high.x - low.x) * next(), low.y + (high.y - low.y) * next());
        if (ar_detail::PolygonContains(floorPolygon, at))
            points.push_back(
                parent.InverseTransformPoint(transform().TransformPoint({at.x, kFeaturePointLift, at.y})));
    }
    clouds->AddPointCloud(std::move(points));
}

}  // namespace engine
