#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/home/SlidingPanel.h"
#include "ui/shell/UserDetails.h"

namespace velmora {

// The info panel: the build's version and date (from the configuration, at start), sliding in
// over the settings panel.
class InfoScreen : public UserDetails {
public:
    engine::Ref<engine::SceneObject> infoScreenPanel;
    engine::Vector3 initialinfoMainPanelPosition{0.0f};
    engine::Ref<engine::Text> Version;
    engine::Ref<engine::Text> Date;

    void Start() override;
    void OnInfoScreenSelect();
    void OnInfoScreenClose();

private:
    SlidingPanel slide_;
};

}  // namespace velmora
