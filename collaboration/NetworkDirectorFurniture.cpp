// The command director's catalogue objects: placing a spawned pair, replacing a model, loading a
// catalogue object for the session.

#include <cmath>
#include <optional>

#include "collaboration/DirectorAccess.h"
#include "collaboration/NetworkDirector.h"
#include "collaboration/records/ModelSyncData.h"
#include "content_loading/project/LoadManager.h"
#include "core/platform/Constants.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/interactables/RotationController.h"
#include "stage/interactables/TargetManager.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {
namespace {

using director_detail::HideMenus;
using director_detail::Playspace;
using director_detail::SendCmd;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kSyncModelData = "SyncModelData";
constexpr const char* kSpawnIdCounter = "SpawnId";
constexpr float kWallNudge = 0.03f;
const std::vector<ObjectFamily> kNoFamilies;

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The object's placement kind by its catalogue family; none for an unknown or empty family.
std::optional<ObjectType> KindOf(const std::string& family) {
    if (family == Constant::FAMILY_FURNITURE || family == Constant::FAMILY_ONFLOOR)
        return ObjectType::OnFloor;
    if (family == Constant::FAMILY_ONWALL)
        return ObjectType::OnWall;
    if (family == Constant::FAMILY_ONTABLE)
        return ObjectType::OnTable;
    return std::nullopt;
}

bool IsWall(const std::string& family) {
    return family == Constant::FAMILY_ONWALL;
}

// A copy of a loaded catalogue model: the archive is closed once the model is built, so copies
// are made from the built objects, sharing their meshes and materials. Names, tags, layers, local
// poses, active flags, mesh renderers and box colliders are copied; other components are the
// model's own.
SceneObject& CopyTree(const SceneObject& source, SceneObject& parent) {
    SceneObject& copy = parent.CreateChild(source.name());
    copy.SetActive(false);
    copy.SetLayer(source.layer());
    if (!source.CompareTag(Tag::UNTAGGED))
        copy.SetTag(source.tag());
    const engine::Transform& pose = source.transform();
    copy.transform().SetLocalPosition(pose.localPosition());
    copy.transform().SetLocalRotation(pose.localRotation());
    copy.transform().SetLocalScale(pose.localScale());
    if (const auto* mesh = source.GetComponent<engine::MeshRenderer>()) {
        auto& renderer = copy.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(mesh->mesh());
        renderer.materials = mesh->materials;
    }
    if (const auto* box = source.GetComponent<engine::BoxCollider>()) {
        auto& collider = copy.AddComponent<engine::BoxCollider>();
        collider.center = box->center;
        collider.size = box->size;
    }
    for (std::size_t i = 0; i < source.childCount(); ++i)
        CopyTree(*source.GetChild(i), copy);
    copy.SetActive(source.activeSelf());
    return copy;
}

// The object of a container: its first child (the archive's node), else the container itself.
SceneObject& ObjectOf(SceneObject& container) {
    return container.childCount() > 0 ? *container.GetChild(0) : container;
}

// The yaw in [0, 360) rounded to a whole degree, halves to the even neighbour.
float RoundedYaw(const engine::Transform& transform) {
    return std::nearbyint(transform.eulerAngles().y);
}

// A wall object faces away from its wall: the container turns about, the object keeps its yaw
// relative to the shared collection, and the container steps 3 cm off the wall.
void AlignOnWall(SceneObject& container, SceneObject& object, const SceneObject* shared) {
    const float a = RoundedYaw(object.transform());
    const float b = shared ? RoundedYaw(shared->transform()) : 0.0f;
    const float d = a - b;
    container.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    object.transform().SetLocalEulerAngles({0.0f, d, 0.0f});
    Vector3 position = container.transform().localPosition();
    if (d == 0.0f)
        position.z -= kWallNudge;
    else if (d == 90.0f)
        position.x -= kWallNudge;
    else if (d == 180.0f || d == -180.0f)
        position.z += kWallNudge;
    else if (d == 270.0f || d == -90.0f)
        position.x += kWallNudge;
    container.transform().SetLocalPosition(position);
}

// The pose of a record: the container's local position, and the object's own local rotation for
// a wall object, else the container's.
ModelSyncData PoseRecord(const FurnitureController& real, std::int32_t id, std::int32_t spaceId,
                         std::int32_t type) {
    const SceneObject* container = real.Wrapper();
    ModelSyncData record;
    record.id = id;
    record.spaceId = spaceId;
    record.position = container ? container->transform().localPosition() : Vector3(0.0f);
    record.rotation = IsWall(real.familyName) || !container ? real.transform().localRotation()
                                                            : container->transform().localRotation();
    record.isAlive = true;
    record.type = type;
    record.parentId = real.parentId;
    return record;
}

// The first object of that id in the families, in family order.
const SpawnableObject* FirstObject(const std::vector<ObjectFamily>& families, std::int32_t objectId) {
    for (const ObjectFamily& family : families) {
        for (const SpawnableObject& object : family.spawnableObjects) {
            if (object.ObjectId == objectId)
                return &object;
        }
    }
    return nullptr;
}

}  // namespace

FurnitureController& NetworkDirector::PlaceCopy(const SceneObject& model, SceneObject& parent,
                                                std::int32_t id, bool dollhouse) {
    SceneObject& container = CopyTree(model, parent);
    container.SetActive(true);
    SceneObject& object = ObjectOf(container);
    auto& controller = object.AddComponent<FurnitureController>();
    controller.id = id;
    controller.dollHouseModel = dollhouse;
    object.AddComponent<FurnitureDraggable>().SetEnabled(false);
    object.AddComponent<RotationController>().SetEnabled(false);
    return controller;
}

// ---- Spawn ----

void NetworkDirector::SpawnObject(float x, float y, float z, std::int32_t objectId) {
    HideMenus();
    const TargetManager* targets = TargetManager::Instance();
    const SceneObject* model = targets ? targets->GetSpawnItem(objectId) : nullptr;
    const std::string family = targets ? targets->GetSpawnItemFamilyName(objectId).value_or("") : "";
    Vector3 point(x, y, z);
    engine::Log::Info("SpawnObject -> " + Text(point) + " ... " + std::to_string(objectId) + " ... " +
                      family);
    PlayspaceManager* playspace = Playspace();
    if (!playspace)
        return;
    if (family.empty() || family == Constant::FAMILY_ONFLOOR) {
        if (const SceneObject* floor = playspace->gameObject().scene().FindWithTag("Floor"))
            point.y = floor->transform().position().y;
    }
    SceneObject* realParent = PlayspaceManager::GetActiveChild(playspace->CurrentRealSizeModel());
    SceneObject* dollParent = PlayspaceManager::GetActiveChild(playspace->CurrentDollHouseModel());
    if (!model || !realParent || !dollParent)
        return;

    const std::int32_t id = selfSpawnId;
    FurnitureController& real = PlaceCopy(*model, *realParent, id, false);
    real.objectId = objectId;
    real.familyName = family;
    SceneObject& realContainer = *real.Wrapper();
    realContainer.transform().SetPositionAndRotation(point, engine::IdentityRotation());
    FurnitureController& doll = PlaceCopy(*model, *dollParent, id, true);
    SceneObject& dollContainer = *doll.Wrapper();
    dollContainer.transform().SetLocalPosition(realContainer.transform().localPosition());
    dollContainer.transform().SetLocalRotation(engine::IdentityRotation());
    dollContainer.transform().SetLocalScale(Vector3(1.0f));

    if (const std::optional<ObjectType> kind = KindOf(family)) {
        if (*kind == ObjectType::OnWall) {
            real.transform().SetRotation(playspace->lastSpawnRotation);
            doll.transform().SetRotation(playspace->lastSpawnRotation);
            AlignOnWall(realContainer, real.gameObject(), playspace->SharedCollection.Get());
        } else {
            realContainer.transform().SetLocalRotation(engine::IdentityRotation());
        }
        real.Init(*kind);
    }
    if (FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance())
        registry->FurnitureList[id] = {&real, &doll};
    const ModelSyncData record = PoseRecord(real, id, currentSpaceId, objectId);
    --selfSpawnId;
    if (SocketNetworkManager* relay = SocketNetworkManager::Instance())
        relay->SendIncData(kSpawnIdCounter, engine::json::ToString(record));
}

// ---- Replace ----

void NetworkDirector::ReplaceObject(std::int32_t furnitureId, std::int32_t spawnId) {
    FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    const TargetManager* targets = TargetManager::Instance();
    const FurnitureReferenceManger::FurnitureControllerHolder* pair =
        registry ? registry->Find(furnitureId) : nullptr;
    const SceneObject* model = targets ? targets->GetSpawnItem(spawnId) : nullptr;
    FurnitureController* oldReal = pair ? pair->Realsize.Get() : nullptr;
    SceneObject* oldContainer = oldReal ? oldReal->Wrapper() : nullptr;
    if (!model || !oldContainer || !oldContainer->parent()) {
        engine::Log::Warning("ReplaceObject: interactable " + std::to_string(furnitureId) +
                             " or the model of catalogue object " + std::to_string(spawnId) + " is missing");
        return;
    }
    registry->getFurnitureHoldersById(furnitureId);
    PlayspaceManager* playspace = Playspace();
    SceneObject* oldDollObject = playspace ? playspace->ActiveDollhouseFurnitureObject.Get() : nullptr;
    const std::string family = targets->GetSpawnItemFamilyName(spawnId).value_or("");
    SceneObject& parent = *oldContainer->parent();
    engine::Log::Info("_ReplaceObject -> " + oldContainer->name() + " ... spawnParent -> " + parent.name());

    FurnitureController& real = PlaceCopy(*model, parent, furnitureId, false);
    real.objectId = spawnId;
    real.familyName = family;
    SceneObject& realContainer = *real.Wrapper();
    realContainer.transform().SetPositionAndRotation(oldContainer->transform().position(),
                                                     oldContainer->transform().rotation());
    if (const std::optional<ObjectType> kind = KindOf(family)) {
        if (*kind == ObjectType::OnWall)
            real.transform().SetLocalRotation(oldReal->transform().localRotation());
        real.Init(*kind);
    }
    FurnitureReferenceManger::FurnitureControllerHolder replaced{&real, nullptr};
    registry->FurnitureList.erase(furnitureId);
    engine::Scene& scene = parent.scene();
    scene.Destroy(oldContainer);

    SceneObject* oldDollContainer = oldDollObject ? oldDollObject->parent() : nullptr;
    if (oldDollContainer && oldDollContainer->parent()) {
        FurnitureController& doll = PlaceCopy(*model, *oldDollContainer->parent(), furnitureId, true);
        SceneObject& dollContainer = *doll.Wrapper();
        dollContainer.transform().SetLocalPosition(realContainer.transform().localPosition());
        dollContainer.transform().SetLocalRotation(engine::IdentityRotation());
        dollContainer.transform().SetLocalScale(Vector3(1.0f));
        if (IsWall(family))
            doll.transform().SetRotation(realContainer.transform().rotation());
        replaced.Dollhouse = &doll;
        scene.Destroy(oldDollContainer);
    }
    registry->FurnitureList[furnitureId] = replaced;
    SendCmd(kSyncModelData, engine::json::ToString(PoseRecord(real, furnitureId, currentSpaceId, spawnId)));
}

// ---- Loading a catalogue object for the session ----

void NetworkDirector::LoadSpawnableObject(std::int32_t objectId, std::function<void()> onComplete) {
    const MenuManager* menus = director_detail::Menus();
    const SpawnableObject* found = FirstObject(menus ? menus->objectFamilies : kNoFamilies, objectId);
    VelmoraManager* state = VelmoraManager::Instance();
    LoadManager* loader = state ? state->loadManager.Get() : nullptr;
    if (!found || !loader)
        return;
    engine::Log::Info("<b> Loading Spawnable Object -> </b> " + found->ObjectName);
    // The loader builds the model into the project record's own entry, which the target registry
    // lists; the family lists hold copies.
    loader->LoadSpawnableObject(*found, [objectId, onComplete = std::move(onComplete)] {
        const TargetManager* targets = TargetManager::Instance();
        if (targets && targets->GetSpawnItem(objectId)) {
            if (onComplete)
                onComplete();
        } else {
            engine::Log::Info("Spawnable GO is null");
        }
    });
}

}  // namespace velmora
