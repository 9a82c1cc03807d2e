#pragma once

#include "stage/interactables/InteractionBase.h"

namespace velmora {

// Mouse hook on a real-scale floor: its release stops the tap-and-hold timer. The space loader adds
// it to the real-scale "Floor" nodes.
class InteractiveFloor : public InteractionBase {
public:
    void OnMouseDown() override { Interact(""); }
};

}  // namespace velmora
