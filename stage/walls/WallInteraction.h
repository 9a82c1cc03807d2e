#pragma once

#include <cstdint>

#include "stage/interactables/InteractionBase.h"

namespace velmora {

// Marks a drawn wall for the interactables: an object hung on this wall takes `wallId` as its
// parent id. The press itself does nothing here; the wall's own pointer handler takes the tap.
class WallInteraction : public InteractionBase {
public:
    std::int32_t wallId = 0;

    void OnMouseDown() override {}
};

}  // namespace velmora
