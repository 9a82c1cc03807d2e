#include "ui/loading/NoInternetScreen.h"

#include "core/events/EventManager.h"

namespace velmora {

void NoInternetScreen::OnEnable() {
    Listen(true);
}

void NoInternetScreen::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void NoInternetScreen::Listen(bool on) {
    if (EventManager* hub = EventManager::Instance())
        hub->OnInternetUnavailable.Subscribe({this, &NoInternetScreen::OnInternetUnavailable}, on);
}

void NoInternetScreen::OnInternetUnavailable(const std::string& /*message*/, bool enableCloseButton) {
    if (closeButton)
        closeButton->SetActive(enableCloseButton);
    if (noInternetPanel)
        noInternetPanel->SetActive(true);
}

void NoInternetScreen::GoBack() {
    if (noInternetPanel)
        noInternetPanel->SetActive(false);
}

}  // namespace velmora
