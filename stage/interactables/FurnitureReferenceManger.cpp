/*
 * Keeps a lookup from interactable id to its pair of controllers and hands a chosen pair to the
 * playspace as the active furniture. Find does the lookup for getFurnitureHoldersById, which
 * leaves the playspace untouched when the id is not registered or no playspace exists.
 */
#include "stage/interactables/FurnitureReferenceManger.h"

#include "core/state/VelmoraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {

void FurnitureReferenceManger::ResetReference() {
    FurnitureList = {};
    furnitureParentList = {};
}

void FurnitureReferenceManger::getFurnitureHoldersById(std::int32_t id) {
    const FurnitureControllerHolder* pair = Find(id);
    VelmoraManager* state = VelmoraManager::Instance();
    PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    if (!pair || !playspace)
        return;
    playspace->ActiveFurnitureObject = pair->Realsize;
    // The dollhouse copy may be none, so it is tested before its scene object is taken.
    if (pair->Dollhouse)
        playspace->ActiveDollhouseFurnitureObject = &pair->Dollhouse->gameObject();
}

engine::SceneObject* FurnitureReferenceManger::GetFurnitureParent(std::int32_t parentId) const {
    for (const FurnitureParent& entry : furnitureParentList) {
        if (entry.parentId == parentId)
            return entry.parent.Get();
    }
    return nullptr;
}

const FurnitureReferenceManger::FurnitureControllerHolder* FurnitureReferenceManger::Find(
    std::int32_t id) const {
    // find, unlike operator[], adds no empty pair for an unknown id. The returned pointer holds
    // only until that entry is erased, as ResetReference does.
    const auto found = FurnitureList.find(id);
    return found == FurnitureList.end() ? nullptr : &found->second;
}

}  // namespace velmora
