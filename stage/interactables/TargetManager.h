#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

struct SpawnableBase;

// Registry of the loaded project's space items, space buttons and catalogue entries. The model and
// catalogue loaders fill it; the project teardown empties it.
class TargetManager : public engine::Singleton<TargetManager> {
public:
    std::vector<engine::Ref<engine::SceneObject>> allSpaceItems;
    std::vector<engine::Ref<engine::SceneObject>> allSpaceButtons;
    std::vector<engine::Ref<engine::SceneObject>> allSpawnableItems;
    // Records of the current project (LoadManager::currentProject) that have a catalogue button.
    std::vector<SpawnableBase*> allSpawnableObjectButtons;

    const std::vector<engine::Ref<engine::SceneObject>>& AllSpaceItems() const { return allSpaceItems; }
    const std::vector<engine::Ref<engine::SceneObject>>& AllSpaceButtons() const { return allSpaceButtons; }
    const std::vector<engine::Ref<engine::SceneObject>>& AllSpawnableItems() const {
        return allSpawnableItems;
    }
    const std::vector<SpawnableBase*>& AllSpawnableObjectButtons() const { return allSpawnableObjectButtons; }

    void ResetReference() {
        allSpaceItems = {};
        allSpaceButtons = {};
        allSpawnableItems = {};
        allSpawnableObjectButtons = {};
    }

    // The loaded object of the first catalogue entry with that object id, or null.
    engine::SceneObject* GetSpawnItem(std::int32_t spawnId) const;
    // That entry's object family, or nullopt when no entry has the id.
    std::optional<std::string> GetSpawnItemFamilyName(std::int32_t spawnId) const;
};

}  // namespace velmora
