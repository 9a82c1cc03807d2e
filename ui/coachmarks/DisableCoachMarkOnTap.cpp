#include "ui/coachmarks/DisableCoachMarkOnTap.h"

#include "ui/UIManager.h"

namespace velmora {

void DisableCoachMarkOnTap::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->coachMarksController)
        set->coachMarksController->DisableCoachMark(coachMarkType);
}

}  // namespace velmora
