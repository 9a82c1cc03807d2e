#pragma once

#include <vector>

#include "content_loading/records/SpawnableBase.h"
#include "core/records/ObjectFamily.h"
#include "engine/scene/Component.h"

namespace velmora {

// The world-space furniture menus and the object catalogue.
class MenuManager : public engine::Component {
public:
    std::vector<ObjectFamily> objectFamilies;
    std::vector<SpawnableBase*> CatalogItems;  // entries of the current project record

    void HideMenu() {}
    void DestroyObjectFamilyButtons() {}
};

}  // namespace velmora
