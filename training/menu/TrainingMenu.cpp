#include "training/menu/TrainingMenu.h"

#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"

namespace velmora {

void TrainingMenu::OpenMenu(std::int32_t /*furnitureId*/, const std::string& /*trainingGuid*/,
                            std::int32_t /*productId*/) {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->loadingScreen)
        set->loadingScreen->HideLoading();
}

}  // namespace velmora
