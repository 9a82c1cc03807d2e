#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "engine/math/Math.h"

namespace velmora {

// One element of a "SyncModelData" payload, and the extra data of a "SpawnId" counter request.
struct ModelSyncData {
    std::int32_t id = 0;
    std::int32_t spaceId = 0;
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation = engine::IdentityRotation();
    bool isAlive = false;
    std::int32_t type = 0;  // catalogue object id
    std::int32_t parentId = 0;
    ENGINE_JSON_RECORD(ModelSyncData, id, spaceId, position, rotation, isAlive, type, parentId)
};

}  // namespace velmora
