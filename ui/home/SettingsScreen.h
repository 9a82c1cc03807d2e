#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/home/SlidingPanel.h"
#include "ui/shell/UserDetails.h"

namespace velmora {

// The settings panel of the home screen: slides in from its resting place and out again, and
// opens the info and region-server panels of the current widget set (it stays where it is).
class SettingsScreen : public UserDetails {
public:
    engine::Ref<engine::SceneObject> settingsScreenPanel;
    engine::Vector3 initialsettingsMainPanelPosition{0.0f};

    void Start() override;
    void ShowSettingsPanel();
    void OnSettingsClose();
    void OnInfoButtonClick();
    void OnRegionButtonClick();

private:
    SlidingPanel slide_;
};

}  // namespace velmora
