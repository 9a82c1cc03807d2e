#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Component.h"

namespace velmora {

// Polls the device orientation and raises OnOrientationChange when it turns to another upright
// orientation (portrait or landscape); lying flat or an unknown reading changes nothing.
class DeviceOrientation : public engine::Component {
public:
    float CheckDelay = 0.5f;
    engine::DeviceOrientation orientation = engine::DeviceOrientation::Unknown;
    bool isAlive = true;

    void Start() override;
    void OnDestroy() override { isAlive = false; }

private:
    engine::Task CheckForChange();
};

}  // namespace velmora
