/*
 * Shows a message on a panel and hides it again through one timer task, which Show restarts and
 * Hide stops.
 */
#include "viewers/gallery/ViewerFailureNotice.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void ViewerFailureNotice::Show(const std::string& message) {
    if (!line || !panel)
        return;
    line->text = message;
    panel->SetActive(true);
    // Ends the earlier message's timer: a message shown 3 seconds after another stands until
    // second 8, not 5.
    hiding_.Stop();
    hiding_ = StartTask(HideLater());
}

void ViewerFailureNotice::Hide() {
    hiding_.Stop();
    if (panel)
        panel->SetActive(false);
}

bool ViewerFailureNotice::IsShown() const {
    return panel && panel->activeInHierarchy();
}

engine::Task ViewerFailureNotice::HideLater() {
    co_await engine::WaitForSeconds(kShownSeconds);
    if (panel)
        panel->SetActive(false);
}

}  // namespace velmora
