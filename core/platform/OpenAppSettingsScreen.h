#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// Shows a prompt when the AR mode is entered without the camera permission and leads the user to
// the app's system settings; coming back with the permission granted enters the AR mode again.
class OpenAppSettingsScreen : public engine::Component {
public:
    static constexpr float kCheckDelay = 1.5f;

    engine::Ref<engine::SceneObject> openAppSettingsScreenPanel;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Bound to the panel's button.
    void OpenSettings();

private:
    void HandleARMode() { StartTask(CheckPermission()); }
    engine::Task CheckPermission();
    void ShowPanel(bool shown);
};

}  // namespace velmora
