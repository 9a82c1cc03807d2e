/*
 * Remembers the last training menu opened here and passes opening requests to the menu manager of
 * the current widget set. ShowTrainingMenu stores the three values and opens; ResetNode opens from
 * the stored values. While the component is enabled, hub events clear them through Reset.
 */
#include "training/experience/ExperienceManager.h"

#include "core/events/EventManager.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/menus/MenuManager.h"

namespace velmora {

void ExperienceManager::OnEnable() {
    Listen(true);
}

void ExperienceManager::OnDisable() {
    Listen(false);
}

// Enabling and disabling share one list of handlers, so both always cover the same events. Without
// a hub nothing is subscribed.
void ExperienceManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnProjectUnloaded.Subscribe({this, &ExperienceManager::Reset}, on);
    hub->OnVelmoraHome.Subscribe({this, &ExperienceManager::Reset}, on);
    hub->OnOrbitMode.Subscribe({this, &ExperienceManager::OnOrbitMode}, on);
}

void ExperienceManager::ShowTrainingMenu(std::int32_t station, const std::string& guid,
                                         std::int32_t product) {
    furnitureid = station;
    trainingUdid = guid;
    trainableId = product;
    OpenThroughMenuManager(station, guid, product);
}

void ExperienceManager::ResetNode() {
    // The product starts at 0 and Reset makes it -1, so this test covers both empty states.
    if (trainableId > 0)
        OpenThroughMenuManager(furnitureid, trainingUdid.value_or(""), trainableId);
}

void ExperienceManager::Reset() {
    furnitureid = -1;
    trainableId = -1;
    trainingUdid = "";
}

void ExperienceManager::OpenThroughMenuManager(std::int32_t station, const std::string& guid,
                                               std::int32_t product) {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    // Without a widget set or menu manager nothing opens, but the values stay remembered for
    // ResetNode.
    if (set && set->menuManager)
        set->menuManager->ShowTrainingMenu(station, guid, product);
}

}  // namespace velmora
