#include "ui/loading/NotCachedScreen.h"

#include "core/events/EventManager.h"

namespace velmora {

void NotCachedScreen::OnEnable() {
    Listen(true);
}

void NotCachedScreen::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void NotCachedScreen::Listen(bool on) {
    if (EventManager* hub = EventManager::Instance())
        hub->OnContentUnavailable.Subscribe({this, &NotCachedScreen::OnContentUnavailable}, on);
}

void NotCachedScreen::OnContentUnavailable(const std::string& /*message*/) {
    if (notCachedPanel)
        notCachedPanel->SetActive(true);
}

void NotCachedScreen::GoBack() {
    if (notCachedPanel)
        notCachedPanel->SetActive(false);
}

}  // namespace velmora
