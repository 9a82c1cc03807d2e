#pragma once

#include <cstdint>
#include <string>

#include "content_loading/records/SpawnableBase.h"
#include "engine/json/Record.h"

namespace velmora {

// An entry of a project's "objects" array: a catalogue object.
struct SpawnableObject : SpawnableBase {
    std::int32_t ObjectId = 0;
    std::int32_t ProjectId = 0;
    std::string ObjectName;
    std::string RelatedFloors;
    std::string ObjectFamily;
    std::int32_t ObjectActiveStatus = 0;
    engine::Ref<engine::SceneObject> _spawnableObject;  // run time: the root of the built object

    std::int32_t Id() const override { return ObjectId; }
    const std::string& Name() const override { return ObjectName; }
    const char* ClassName() const override { return "SpawnableObject"; }

    engine::SceneObject* SpawnableObjectGO() const { return _spawnableObject.Get(); }
    void SetSpawnableObjectGO(engine::SceneObject* root) { _spawnableObject = root; }

    // Valid when the cached archive file exists and the button texture is loaded.
    bool Validate() override {
        const bool valid = SpawnableFiles::Exists(CachedArchivePath()) && HasButtonTexture();
        return Settle(valid, "Load Complete: Spawnable Object" + std::to_string(Id()));
    }

    ENGINE_JSON_RECORD_DERIVED(SpawnableObject, SpawnableBase, ObjectId, ProjectId, ObjectName, RelatedFloors,
                               ObjectFamily, ObjectActiveStatus)
};

}  // namespace velmora
