/*
 * Builds the playspace's object tree in code, with its simple meshes and ring texture generated
 * rather than loaded from assets. The mesh helpers fill positions, normals, uvs and indices with
 * front faces wound clockwise, and MeshObject turns a mesh and a colour into a placed child.
 * BuildStage keeps the playspace root inactive while it creates the objects and connects them to
 * the playspace, the load manager and the registries, and activates it last. New parts of the tree
 * therefore belong before that final activation.
 */
#include "app/StageAssembly.h"

#include <cmath>
#include <numbers>

#include "collaboration/NetworkDirector.h"
#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "collaboration/SocketNetworkManager.h"
#include "content_loading/project/LoadManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/interactables/TargetManager.h"
#include "stage/meeples/MeepleHandDraggable.h"
#include "stage/meeples/MeepleManager.h"
#include "stage/meeples/RoamingMeepleController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/playspace/TableTopHeightController.h"

namespace velmora::app {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr float kTableRadius = 0.6f;
constexpr float kTableThickness = 0.04f;
constexpr float kRingDiameter = 1.0f;  // the dollhouse is fitted to it
constexpr int kRingTexels = 256;
constexpr int kCircleSegments = 48;
// Where the roaming meeple waits on the table, beside the dollhouse: inside the table's rim
// and clear of a dollhouse fitted to the ring.
constexpr Vector3 kMeepleRest{0.4f, 0.0f, -0.4f};
constexpr float kMeepleHeight = 0.06f;
constexpr float kHoopDiameter = 0.6f;
constexpr engine::Color kHoopColor{0.43f, 0.89f, 0.88f, 1.0f};

// Makes a new material on each call; the meeple's head and body share one because the same pointer
// is passed to both.
engine::MaterialPtr Colored(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->SetColor("_Color", color);
    return material;
}

// Here right and up are half extents, so the quad is twice as wide and high as these vectors are
// long.
void AddQuad(engine::Mesh& mesh, const Vector3& center, const Vector3& right, const Vector3& up,
             const Vector3& normal) {
    // Indices count from the vertices already in the mesh: for the second quad first is 4, giving
    // the triangles 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    // Seen from the front: lower left, upper left, upper right, lower right; front faces clockwise.
    for (const Vector3& corner :
         {center - right - up, center - right + up, center + right + up, center + right - up}) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
    }
    // In the same order as the corners above; changing one order without the other turns the
    // texture.
    mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// A box of the given size centred on its origin.
engine::MeshPtr BoxMesh(const Vector3& size) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Box";
    const Vector3 half = size * 0.5f;
    const Vector3 axes[] = {engine::kRight, engine::kUp, engine::kForward};
    // Six faces of four vertices each make 24. Corners are not shared between faces, so each face
    // keeps its own flat normal.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * sign;
            // The top and bottom faces take z as up, because y is parallel to their normal and the
            // cross product below would be zero.
            const Vector3 up = axis == 1 ? axes[2] : axes[1];
            // Looking at the face from outside, right = up × forward with forward = -normal.
            const Vector3 right = glm::cross(up, -normal);
            // The dot product with the absolute axis picks the half size along it, positive for
            // negative directions too. For size (0.026, 0.026, 0.04) and normal -z it gives 0.02,
            // so the face centre lies at z = -0.02.
            AddQuad(*mesh, normal * glm::dot(half, glm::abs(normal)), right * glm::dot(half, glm::abs(right)),
                    up * glm::dot(half, glm::abs(up)), normal);
        }
    }
    // One submesh covers all the indices, so a single material draws the whole box.
    mesh->subMeshes.push_back({0, static_cast<std::uint32_t>(mesh->indices.size())});
    return mesh;
}

// A disc facing up, centred on its origin.
engine::MeshPtr DiscMesh(float radius) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Disc";
    // The centre is vertex 0, which puts rim point i at vertex i + 1.
    mesh->positions.push_back(Vector3(0.0f));
    mesh->normals.push_back(engine::kUp);
    mesh->uvs.push_back({0.5f, 0.5f});
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        mesh->positions.emplace_back(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        mesh->normals.push_back(engine::kUp);
        mesh->uvs.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    for (std::uint32_t i = 0; i < kCircleSegments; ++i) {
        // Wraps the last segment round to the first rim point: for i = 47 next is 0 and the
        // triangle is 0, 1, 48.
        const std::uint32_t next = (i + 1) % kCircleSegments;
        mesh->indices.insert(mesh->indices.end(), {0, next + 1, i + 1});  // clockwise seen from above
    }
    mesh->subMeshes.push_back({0, static_cast<std::uint32_t>(mesh->indices.size())});
    return mesh;
}

// The position is local to the parent. The new object is returned so that callers can add a
// collider or keep a reference to it.
SceneObject& MeshObject(SceneObject& parent, std::string name, engine::MeshPtr mesh,
                        engine::MaterialPtr material, const Vector3& position) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.materials = {std::move(material)};
    return object;
}

// The round side of a cylinder standing on its origin, facing out.
engine::MeshPtr CylinderSideMesh(float radius, float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "CylinderSide";
    // Runs one step past the last segment, giving 49 columns. The first and last coincide in place
    // but have u = 0 and u = 1; sharing one column would squeeze the whole texture backwards into
    // the last segment.
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        const Vector3 out(std::cos(angle), 0.0f, std::sin(angle));
        const float u = static_cast<float>(i) / kCircleSegments;
        // Bottom before top, so column i holds vertices 2i and 2i + 1, which the index loop relies
        // on. The height must not be zero, since v is divided by it.
        for (const float y : {0.0f, height}) {
            mesh->positions.push_back(out * radius + Vector3(0.0f, y, 0.0f));
            mesh->normals.push_back(out);
            mesh->uvs.push_back({u, y / height});
        }
    }
    for (std::uint32_t i = 0; i < kCircleSegments; ++i) {
        // For i = 0 the corners are 0, 1, 2 and 3, giving the triangles 0, 3, 1 and 0, 2, 3. The
        // extra column makes nextBottom valid for the last segment without wrapping.
        const std::uint32_t bottom = 2 * i;
        const std::uint32_t top = bottom + 1;
        const std::uint32_t nextBottom = bottom + 2;
        const std::uint32_t nextTop = bottom + 3;
        // Clockwise seen from outside.
        mesh->indices.insert(mesh->indices.end(), {bottom, nextTop, top, bottom, nextBottom, nextTop});
    }
    mesh->subMeshes.push_back({0, static_cast<std::uint32_t>(mesh->indices.size())});
    return mesh;
}

// A white ring on a transparent ground, drawn lying on the table.
engine::SpritePtr RingSprite() {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = "DollhouseRing";
    texture->width = kRingTexels;
    texture->height = kRingTexels;
    texture->pixels.assign(static_cast<std::size_t>(kRingTexels * kRingTexels * 4), 0);
    // The centre lies between texels, at 127.5. Distances are divided by it, so the ring covers
    // about 117.3 to 127.5 texels from the centre, roughly 0.04 units wide at the sprite's scale.
    const float centre = (kRingTexels - 1) * 0.5f;
    for (int y = 0; y < kRingTexels; ++y) {
        for (int x = 0; x < kRingTexels; ++x) {
            const float r = std::hypot(x - centre, y - centre) / centre;
            const bool onRing = r > 0.92f && r <= 1.0f;
            std::uint8_t* texel = &texture->pixels[static_cast<std::size_t>((y * kRingTexels + x) * 4)];
            // Transparent texels are white as well, so filtering at the ring's edge does not blend
            // in black; only alpha draws the shape.
            texel[0] = texel[1] = texel[2] = 255;
            texel[3] = onRing ? 220 : 0;
        }
    }
    // 256 texels at 256 texels per unit make the sprite kRingDiameter wide, with its pivot in the
    // middle.
    return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, kRingTexels / kRingDiameter);
}

// The figure stands along its local -z, so that its forward (+z) points down at the floor. Its
// first child, the head, is where the drop ray starts. It waits at its dock, to which a release
// returns it (its local position becomes zero).
SceneObject& BuildRoamingMeeple(SceneObject& parent) {
    SceneObject& dock = parent.CreateChild("RoamingMeepleDock");
    // The rest point is about 0.57 from the table's centre, between the ring's radius of 0.5 and
    // the table's 0.6.
    dock.transform().SetLocalPosition(kMeepleRest);
    SceneObject& meeple = dock.CreateChild("RoamingMeeple");
    // Lays local -z upwards, so the negative z offsets below are heights above the table.
    meeple.transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    const engine::MaterialPtr body = Colored("Meeple", {0.95f, 0.55f, 0.1f, 1.0f});
    // Must be created before the body, since the drop ray starts from the first child.
    MeshObject(meeple, "Head", BoxMesh(Vector3(0.018f)), body, Vector3(0.0f, 0.0f, -0.05f));
    MeshObject(meeple, "Body", BoxMesh(Vector3(0.026f, 0.026f, 0.04f)), body, Vector3(0.0f, 0.0f, -0.02f));
    auto& collider = meeple.AddComponent<engine::BoxCollider>();
    // Spans heights 0 to 0.06. The body fills 0 to 0.04 and the head 0.041 to 0.059, so one box
    // covers both.
    collider.center = Vector3(0.0f, 0.0f, -kMeepleHeight * 0.5f);
    collider.size = Vector3(0.03f, 0.03f, kMeepleHeight);
    meeple.AddComponent<MeepleHandDraggable>();
    meeple.AddComponent<RoamingMeepleController>();
    return meeple;
}

// Returns the instance already present, wherever it is in the scene, and leaves the parent
// untouched; otherwise adds a named child with a new one. Values the caller sets on the result
// apply in both cases.
template <typename T>
T& Existing(SceneObject& parent, const char* name) {
    if (T* instance = T::Instance())
        return *instance;
    return parent.CreateChild(name).AddComponent<T>();
}

}  // namespace

PlayspaceManager& BuildStage(engine::Scene& scene, LoadManager& loadManager, VelmoraManager& state) {
    SceneObject& root = scene.CreateObject("Playspace");
    // Inactive until the end, so that the components added below are not enabled while their
    // references are still unset.
    root.SetActive(false);
    auto& playspace = root.AddComponent<PlayspaceManager>();
    state.playspaceManager = playspace;

    SceneObject& shared = root.CreateChild("SharedCollection");
    SceneObject& stage = shared.CreateChild("Stage");
    SceneObject& tableTop = stage.CreateChild("TableTopRoot");
    tableTop.transform().SetLocalPosition(Vector3(0.0f, TableTopHeightController::kDefaultHeight, 0.0f));
    // The flat parts are stacked with small height gaps so that they do not flicker against each
    // other: rim disc at -0.004, table top at -0.002, dollhouse ring at 0.001, current meeple at
    // 0.002.
    SceneObject& table =
        MeshObject(tableTop, "TableTop", DiscMesh(kTableRadius), Colored("Table", {0.35f, 0.3f, 0.27f, 1.0f}),
                   Vector3(0.0f, -0.002f, 0.0f));
    // The table's body reaches down to the floor, so the lower levels of a dollhouse lowered for an
    // upper floor stay out of sight under the table top.
    MeshObject(tableTop, "TableBody",
               CylinderSideMesh(kTableRadius * 0.98f, TableTopHeightController::kDefaultHeight),
               Colored("TableBody", {0.30f, 0.26f, 0.23f, 1.0f}),
               Vector3(0.0f, -TableTopHeightController::kDefaultHeight, 0.0f));
    auto& tableCollider = table.AddComponent<engine::BoxCollider>();
    // Shifted down by half the thickness, so the box's upper face is level with the visible disc.
    tableCollider.center = Vector3(0.0f, -kTableThickness * 0.5f, 0.0f);
    tableCollider.size = Vector3(2.0f * kTableRadius, kTableThickness, 2.0f * kTableRadius);
    // Slightly larger than the table top and just below it, so only a rim 0.012 wide shows around
    // the edge.
    SceneObject& tableRing =
        MeshObject(tableTop, "TableTopRing", DiscMesh(kTableRadius * 1.02f),
                   Colored("TableRing", {0.8f, 0.8f, 0.8f, 1.0f}), Vector3(0.0f, -0.004f, 0.0f));
    SceneObject& ring = tableTop.CreateChild("DollhouseRing");
    ring.transform().SetLocalPosition(Vector3(0.0f, 0.001f, 0.0f));
    // Turns the upright sprite to lie flat on the table.
    ring.transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    ring.AddComponent<engine::SpriteRenderer>().SetSprite(RingSprite());
    SceneObject& dollhouse = tableTop.CreateChild("DollhouseContainer");

    SceneObject& meeples = tableTop.CreateChild("Meeples");
    SceneObject& roaming = BuildRoamingMeeple(meeples);
    SceneObject& current =
        MeshObject(meeples, "CurrentMeeple", DiscMesh(0.012f),
                   Colored("CurrentMeeple", {0.1f, 0.8f, 0.3f, 1.0f}), Vector3(0.0f, 0.002f, 0.0f));
    // Hidden from the start; nothing in this function shows it.
    current.SetActive(false);
    SceneObject& holder = meeples.CreateChild("RemoteMeepleHolder");

    SceneObject& realscale = shared.CreateChild("RealscaleContainer");
    // The hoop marker template of training task targets: a teal ring the tasks copy onto a target.
    SceneObject& hoop = root.CreateChild("HoopMarker");
    // The sprite is one unit wide, so a scale of 0.6 gives the hoop its diameter.
    hoop.transform().SetLocalScale(Vector3(kHoopDiameter / kRingDiameter));
    auto& hoopRenderer = hoop.AddComponent<engine::SpriteRenderer>();
    hoopRenderer.SetSprite(RingSprite());
    // Tints the white texels, which lets the hoop and the dollhouse ring use the same drawing.
    hoopRenderer.color = kHoopColor;
    hoop.SetActive(false);
    playspace.goForHoop = hoop;
    SceneObject& spawnables = shared.CreateChild("SpawnableContainer");

    playspace.SharedCollection = shared;
    playspace.Stage = stage;
    playspace.tableTopRing = tableRing;
    playspace.dollhouseRing = ring;
    playspace.DollhouseModelContainer = dollhouse;
    playspace.RealSizeModelContainer = realscale;
    playspace.RoamingMeeple = roaming;
    playspace.CurrentMeeple = current;
    root.AddComponent<TableTopHeightController>().tableTopRoot = tableTop;
    // The dollhouse and real-scale containers are the same objects the playspace was given above,
    // so what is loaded into them belongs to the stage it manages. The catalogue container goes to
    // the loader alone.
    loadManager.dollHouseContainer = &dollhouse;
    loadManager.realscaleContainer = &realscale;
    loadManager.spawnableContainer = &spawnables;

    // Kept outside the playspace root, so hiding the playspace does not deactivate them, and
    // created before the root is activated, so they exist by the time its components are enabled.
    SceneObject& registries = scene.CreateObject("StageRegistries");
    Existing<FurnitureReferenceManger>(registries, "FurnitureReferenceManger");
    Existing<TargetManager>(registries, "TargetManager");
    // The whole group is the visibility root, which takes in the roaming meeple, the current
    // marker and the remote holder.
    Existing<MeepleManager>(registries, "MeepleManager").meepleVisibilityRoots = {&meeples};
    SceneObject& collaboration = scene.CreateObject("Collaboration");
    Existing<SocketNetworkManager>(collaboration, "SocketNetworkManager");
    Existing<NetworkDirector>(collaboration, "NetworkDirector");
    Existing<RemoteHeadManagerWithCustomHead>(collaboration, "RemoteHeadManagerWithCustomHead")
        .RemoteMeepleHolder = holder;

    // Comes last, once the references above are set; wiring added after this line would be too
    // late for code that runs on enabling.
    root.SetActive(true);
    return playspace;
}

}  // namespace velmora::app
