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

    std::int32_t Id() const override { return ObjectId; }
    const std::string& Name() const override { return ObjectName; }

    ENGINE_JSON_RECORD_DERIVED(SpawnableObject, SpawnableBase, ObjectId, ProjectId, ObjectName, RelatedFloors,
                               ObjectFamily, ObjectActiveStatus)
};

}  // namespace velmora
