#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "engine/math/Math.h"

namespace velmora {

// Payload of "_SyncMeeple": a local pose sent by a relay user; also carries a local furniture move.
struct TransformData {
    std::int32_t userId = 0;
    std::int32_t id = 0;  // 0 for the roaming meeple, else the furniture id
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation = engine::IdentityRotation();
    ENGINE_JSON_RECORD(TransformData, userId, id, position, rotation)
};

}  // namespace velmora
