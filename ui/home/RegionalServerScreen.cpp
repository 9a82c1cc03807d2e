/*
 * Leaves the panel's slide to a SlidingPanel, which Start gives the resting place; without a
 * panel, select and close do nothing.
 */
#include "ui/home/RegionalServerScreen.h"

namespace velmora {

void RegionalServerScreen::Start() {
    if (regionalserverScreenPanel) {
        slide_.Remember(*regionalserverScreenPanel);
        initialregionalserverMainPanelPosition = slide_.remembered();
    }
}

void RegionalServerScreen::OnRegionalserverScreenSelect() {
    slide_.Show();
}

void RegionalServerScreen::OnRegionalserverScreenClose() {
    slide_.Close();
}

}  // namespace velmora
