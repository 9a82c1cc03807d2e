#include "core/platform/InternetConnectivityCheck.h"

#include "core/events/EventManager.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void InternetConnectivityCheck::OnEnable() { poll_ = StartTask(CheckConnectivity()); }

void InternetConnectivityCheck::OnDisable() { poll_.Stop(); }

engine::Task InternetConnectivityCheck::CheckConnectivity() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(kCheckInterval);
        if (engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable) break;
    }
    if (EventManager* hub = EventManager::Instance()) hub->OnConnectedBackToInternetInvoke();
    gameObject().SetActive(false);
}

}  // namespace velmora
