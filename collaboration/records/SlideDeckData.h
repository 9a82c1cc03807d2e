#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "training/records/PanelLocationData.h"

namespace velmora {

// Payload of "_SyncSlideDeck": a member's slide-panel placement and edit-mode flag.
struct SlideDeckData {
    std::int32_t userId = 0;  // relay user id of the sender
    PanelLocationData pld;    // a zero panelScale carries no placement
    bool editPanel = false;
    ENGINE_JSON_RECORD(SlideDeckData, userId, pld, editPanel)
};

}  // namespace velmora
