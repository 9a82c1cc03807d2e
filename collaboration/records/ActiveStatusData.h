#pragma once

#include <cstdint>

#include "engine/json/Record.h"

namespace velmora {

// Payload of "_BringUpMenu": a menu opened or closed on an interactable.
struct ActiveStatusData {
    std::int32_t userId = 0;
    std::int32_t FurnitureId = 0;
    bool enabled = false;
    std::int32_t menutype = 0;  // 1 interaction, 2 catalogue, 3 training menu, 4 training sub-menu
    std::int32_t posid = 0;
    std::int32_t subMenutype = 0;
    ENGINE_JSON_RECORD(ActiveStatusData, userId, FurnitureId, enabled, menutype, posid, subMenutype)
};

}  // namespace velmora
