/*
 * Answers questions about catalogue entries by object id. Both getters share FirstEntry, a linear
 * search in list order, so they agree on the entry when an id occurs twice.
 */
#include "stage/interactables/TargetManager.h"

#include "content_loading/records/SpawnableObject.h"

namespace velmora {
namespace {

const SpawnableObject* FirstEntry(const std::vector<SpawnableBase*>& entries, std::int32_t spawnId) {
    for (const SpawnableBase* entry : entries) {
        // The list holds base pointers, so the cast filters out records of other kinds; a null
        // entry also casts to null and is skipped.
        const auto* object = dynamic_cast<const SpawnableObject*>(entry);
        if (object && object->ObjectId == spawnId)
            return object;
    }
    return nullptr;
}

}  // namespace

engine::SceneObject* TargetManager::GetSpawnItem(std::int32_t spawnId) const {
    const SpawnableObject* entry = FirstEntry(allSpawnableObjectButtons, spawnId);
    return entry ? entry->SpawnableObjectGO() : nullptr;
}

std::optional<std::string> TargetManager::GetSpawnItemFamilyName(std::int32_t spawnId) const {
    const SpawnableObject* entry = FirstEntry(allSpawnableObjectButtons, spawnId);
    if (!entry)
        return std::nullopt;
    // Returns a copy of the name, so an entry with an empty family still differs from nullopt,
    // which means no entry.
    return entry->ObjectFamily;
}

}  // namespace velmora
