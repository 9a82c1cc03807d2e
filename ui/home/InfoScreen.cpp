/*
 * Fills in the build labels once at start and leaves the sliding to a SlidingPanel, which must
 * have remembered the panel's resting place before either slide does anything.
 */
#include "ui/home/InfoScreen.h"

#include "core/config/APIManager.h"

namespace velmora {

void InfoScreen::Start() {
    UserDetails::Start();
    if (infoScreenPanel) {
        slide_.Remember(*infoScreenPanel);
        initialinfoMainPanelPosition = slide_.remembered();
    }
    if (const APIManager* api = APIManager::Instance()) {
        if (Version)
            Version->text = api->GetAppConfig().BuildVersion();
        if (Date)
            Date->text = api->GetAppConfig().Date();
    }
}

void InfoScreen::OnInfoScreenSelect() {
    slide_.Show();
}

void InfoScreen::OnInfoScreenClose() {
    slide_.Close();
}

}  // namespace velmora
