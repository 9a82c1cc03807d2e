#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// While its object is active, checks every 2 s of real time whether the internet is reachable;
// at the first success it raises OnConnectedBackToInternet and deactivates its own object.
class InternetConnectivityCheck : public engine::Component {
public:
    static constexpr float kCheckInterval = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task CheckConnectivity();

    engine::Task poll_;
};

}  // namespace velmora
