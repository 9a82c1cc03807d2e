#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/shell/ScreenBase.h"

namespace velmora {

// The no-internet panel of one widget set: shown on OnInternetUnavailable while enabled, with its
// close button only when the raiser allows closing; GoBack (the close button) hides it. It shows
// its own wording, not the failure text. Owned by its scene object.
class NoInternetScreen : public ScreenBase {
public:
    engine::Ref<engine::SceneObject> noInternetPanel;
    engine::Ref<engine::SceneObject> closeButton;

    void OnInternetUnavailable(const std::string& message, bool enableCloseButton);
    void GoBack() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
};

}  // namespace velmora
