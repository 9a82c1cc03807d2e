#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

class FurnitureController;

// The furniture registry: the two copies of every interactable (real-scale and dollhouse) by
// interactable id. Filled by the space load and the spawn code, emptied by the next space load and
// the project teardown. Looking up an id that is not registered finds nothing and changes nothing.
class FurnitureReferenceManger : public engine::Singleton<FurnitureReferenceManger> {
public:
    struct FurnitureControllerHolder {
        engine::Ref<FurnitureController> Realsize;
        engine::Ref<FurnitureController> Dollhouse;  // may be none
    };

    struct FurnitureParent {
        std::int32_t parentId = 0;
        engine::Ref<engine::SceneObject> parent;
    };

    std::map<std::int32_t, FurnitureControllerHolder> FurnitureList;
    std::vector<FurnitureParent> furnitureParentList;  // nothing fills it

    void ResetReference();
    // Makes the pair of a registered id the playspace's active furniture.
    void getFurnitureHoldersById(std::int32_t id);
    engine::SceneObject* GetFurnitureParent(std::int32_t parentId) const;
    // The registered pair of an id, or null.
    const FurnitureControllerHolder* Find(std::int32_t id) const;
};

}  // namespace velmora
