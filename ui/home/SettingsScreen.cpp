/*
 * Slides the settings panel through its SlidingPanel and forwards the info and region buttons to
 * the screens of the current widget set.
 */
#include "ui/home/SettingsScreen.h"

#include "ui/UIManager.h"
#include "ui/home/InfoScreen.h"
#include "ui/home/RegionalServerScreen.h"

namespace velmora {

void SettingsScreen::Start() {
    UserDetails::Start();
    if (settingsScreenPanel) {
        slide_.Remember(*settingsScreenPanel);
        initialsettingsMainPanelPosition = slide_.remembered();
    }
}

void SettingsScreen::ShowSettingsPanel() {
    slide_.Show();
}

void SettingsScreen::OnSettingsClose() {
    slide_.Close();
}

void SettingsScreen::OnInfoButtonClick() {
    // The widget set is looked up at each click rather than kept, so a change of set is followed;
    // a missing manager, set or screen makes the click do nothing.
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->infoScreen)
        set->infoScreen->OnInfoScreenSelect();
}

void SettingsScreen::OnRegionButtonClick() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->regionalServerScreen)
        set->regionalServerScreen->OnRegionalserverScreenSelect();
}

}  // namespace velmora
