#include "core/platform/DeviceOrientation.h"

#include "core/events/EventManager.h"

namespace velmora {
namespace {

bool IsUpright(engine::DeviceOrientation o) {
    using O = engine::DeviceOrientation;
    return o == O::Portrait || o == O::PortraitUpsideDown || o == O::LandscapeLeft || o == O::LandscapeRight;
}

}  // namespace

void DeviceOrientation::Start() { StartTask(CheckForChange()); }

engine::Task DeviceOrientation::CheckForChange() {
    orientation = engine::Device::Orientation();
    while (isAlive) {
        const engine::DeviceOrientation current = engine::Device::Orientation();
        if (IsUpright(current) && current != orientation) {
            orientation = current;
            if (EventManager* hub = EventManager::Instance()) hub->OnOrientationChangeInvoke(orientation);
        }
        co_await engine::WaitForSeconds(CheckDelay);
    }
}

}  // namespace velmora
