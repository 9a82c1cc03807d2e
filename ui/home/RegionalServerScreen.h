#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/home/SlidingPanel.h"

namespace velmora {

// The region-server panel: slides in and out; it offers no choice of its own.
class RegionalServerScreen : public engine::Component {
public:
    engine::Ref<engine::SceneObject> regionalserverScreenPanel;
    engine::Vector3 initialregionalserverMainPanelPosition{0.0f};

    void Start() override;
    void OnRegionalserverScreenSelect();
    void OnRegionalserverScreenClose();

private:
    SlidingPanel slide_;
};

}  // namespace velmora
