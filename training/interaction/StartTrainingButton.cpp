/*
 * Resets the controls through the runner, then clicks the station's real-scale copy; each half is
 * skipped on its own when its singleton, registry entry or copy is absent.
 */
#include "training/interaction/StartTrainingButton.h"

#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "training/runner/AgentTrainingUI.h"

namespace velmora {

void StartTrainingButton::StartTraining() {
    if (AgentTrainingUI* runner = AgentTrainingUI::Instance())
        runner->SorvaneReset();
    const FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    const auto* entry = registry ? registry->Find(FurnitureId) : nullptr;
    if (entry && entry->Realsize)
        entry->Realsize->ClickHandler();
}

}  // namespace velmora
