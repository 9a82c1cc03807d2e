#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

struct SpawnableBase;

// Registry of the loaded project's space items, space buttons and catalogue entries.
class TargetManager : public engine::Singleton<TargetManager> {
public:
    std::vector<engine::Ref<engine::SceneObject>> allSpaceItems;
    std::vector<engine::Ref<engine::SceneObject>> allSpaceButtons;
    std::vector<engine::Ref<engine::SceneObject>> allSpawnableItems;
    // Records of the current project (LoadManager::currentProject) that have a catalogue button.
    std::vector<SpawnableBase*> allSpawnableObjectButtons;

    void ResetReference() {
        allSpaceItems = {};
        allSpaceButtons = {};
        allSpawnableItems = {};
        allSpawnableObjectButtons = {};
    }
};

}  // namespace velmora
