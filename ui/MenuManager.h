#pragma once

#include <string>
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
    // The menus and the questions about them; empty until the menus exist.
    void ShowInteractionMenu() {}
    void ShowCatalogMenu(const std::string& /*familyName*/) {}
    void ShowTrainingMenu(int /*id*/, const std::string& /*trainingUDID*/, int /*trainableId*/) {}
    void ShowTrainingSubMenu(int /*id*/, const std::string& /*trainingUDID*/, int /*trainableId*/,
                             int /*subMenuType*/) {}
    bool IsCatalogueMenuEnable() const { return false; }
    bool IsInteractionMenuEnable() const { return false; }
};

}  // namespace velmora
