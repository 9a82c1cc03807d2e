#pragma once

#include "engine/scene/Singleton.h"

namespace velmora {

// Registry of the interactables' real-scale and dollhouse copies by interactable id.
class FurnitureReferenceManger : public engine::Singleton<FurnitureReferenceManger> {
public:
    void ResetReference() {}
};

}  // namespace velmora
