/*
 * Binds one catalogue button to an entry and turns a press into a model load followed by a spawn
 * or replace command. Both binding methods end in ApplyTextures, so picture and label follow the
 * entry. ButtonSelected settles spawn or replace before the load starts; the completion callback
 * then looks up the director, playspace and registry afresh. A spawn position travels through the
 * playspace's lastSpawnPosition, written at the press and read in the callback.
 */
#include "ui/menus/CatalogButtonContoller.h"

#include "collaboration/NetworkDirector.h"
#include "content_loading/project/LoadManager.h"
#include "core/platform/Constants.h"
#include "core/state/VelmoraManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {
namespace {

constexpr int kInteractionMenu = 1;
// A new object stands this far ahead of the viewer, on the floor below that point.
constexpr float kSpawnDistance = 1.5f;
constexpr float kFloorProbe = 10.0f;

PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

// The point on the real-scale floor kSpawnDistance ahead of the active camera (its forward
// flattened), or nothing without a camera. Without a floor below the point it stands one eye
// height below the camera.
std::optional<engine::Vector3> SpawnPointAhead() {
    VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    const engine::Camera* camera = cameras ? cameras->currentActiveCamera.Get() : nullptr;
    if (!camera)
        return std::nullopt;
    const engine::Transform& view = camera->transform();
    engine::Vector3 ahead = view.forward();
    // Dropping the height keeps the distance horizontal, so looking down does not pull the point
    // closer to the viewer.
    ahead.y = 0.0f;
    // Looking straight up or down leaves almost no horizontal part, and normalising that would
    // divide by nearly zero; world +z stands in.
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : engine::Vector3(0.0f, 0.0f, 1.0f);
    engine::Vector3 point = view.position() + ahead * kSpawnDistance;
    // The ray starts at eye height and reaches 10 units down, counting hits on the floor layer
    // only. With the camera at y 1.6 above a floor at 0, the point lands at y 0.
    const auto floor = engine::Physics::Raycast(point, engine::Vector3(0.0f, -1.0f, 0.0f), kFloorProbe,
                                                engine::Layers::Mask(Layer::FLOOR_LAYER));
    point.y = floor ? floor->point.y : view.position().y - Constant::CAMERA_HEIGHT;
    return point;
}

}  // namespace

void CatalogButtonContoller::SetSpawnableObject(const velmora::SpawnableObject& entry) {
    spawnableObject = entry;
    ApplyTextures();
}

void CatalogButtonContoller::SetSpawnable(const SpawnableBase* spawnable) {
    // The cast gives null for a null pointer as well as for another kind of spawnable, so one test
    // covers both.
    const auto* entry = dynamic_cast<const velmora::SpawnableObject*>(spawnable);
    if (entry)
        spawnableObject = *entry;
    else
        spawnableObject.reset();
    ApplyTextures();
}

void CatalogButtonContoller::ApplyTextures() {
    const engine::TexturePtr texture = spawnableObject ? spawnableObject->ButtonTextureTex() : nullptr;
    if (buttonImage) {
        // The rect spans the whole texture: 256 by 128 pixels become a sprite of 2.56 by 1.28
        // units.
        buttonImage->sprite = texture && !texture->empty()
                                  ? engine::Sprite::Create(texture,
                                                           {0.0f, 0.0f, static_cast<float>(texture->width),
                                                            static_cast<float>(texture->height)},
                                                           {0.5f, 0.5f}, 100.0f)
                                  : nullptr;
    }
    if (nameLabel)
        nameLabel->text = spawnableObject ? spawnableObject->ObjectName : std::string();
}

void CatalogButtonContoller::ButtonSelected() {
    PlayspaceManager* playspace = Playspace();
    const FurnitureController* active = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    const bool spawn = active == nullptr;
    // The interactable to replace is the one active at the press; a later change of the active
    // furniture does not redirect the replace.
    const std::int32_t replacedId = active ? active->id : 0;
    if (spawn && playspace) {
        // Without a camera there is no point, and lastSpawnPosition keeps its earlier value.
        if (const std::optional<engine::Vector3> point = SpawnPointAhead())
            playspace->lastSpawnPosition = *point;
    }
    VelmoraManager* state = VelmoraManager::Instance();
    LoadManager* loader = state ? state->loadManager.Get() : nullptr;
    if (spawnableObject && loader) {
        const std::int32_t objectId = spawnableObject->ObjectId;
        // The callback captures plain values, not this button or the furniture, so it stays valid
        // if either is gone or the button is rebound before the load ends.
        loader->LoadSpawnableObject(*spawnableObject, [spawn, replacedId, objectId] {
            NetworkDirector* director = NetworkDirector::Instance();
            const PlayspaceManager* stage = Playspace();
            if (!director)
                return;
            if (spawn) {
                // The position is read when the callback runs, not captured at the press; without
                // a playspace it is the origin.
                const engine::Vector3 at = stage ? stage->lastSpawnPosition : engine::Vector3(0.0f);
                director->SpawnObject(at.x, at.y, at.z, objectId);
                return;
            }
            const FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
            if (registry && registry->Find(replacedId))
                director->ReplaceObject(replacedId, objectId);
        });
    }
    // Reached on every press, also with no entry or no loader, so closing the menus does not
    // depend on the outcome of the load.
    selectedStatus = false;
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->BringUpMenu(id, 0, kInteractionMenu, -1, -1);
}

void CatalogButtonContoller::OnFocusExit() {
    focus = false;
    if (PlayspaceManager* playspace = Playspace())
        playspace->StopTapAndHoldCoroutine();
}

void CatalogButtonContoller::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        ButtonSelected();
}

void CatalogButtonContoller::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusEnter();
}

void CatalogButtonContoller::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusExit();
}

}  // namespace velmora
