/*
 * Holds the process-wide availability state and the per-component session clock. CheckAvailability
 * starts the check and its wait condition decides it, after which isTracking can become true.
 * Enabling and Reset both stamp the time from which detection delays are counted.
 */
#include "engine/ar/ARSession.h"

#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARPointCloudManager.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Availability {
    ARSessionState state = ARSessionState::None;
    bool deviceSupported = true;
};

Availability& Shared() {
    static Availability availability;
    return availability;
}

// The device answers a started check when it is first asked again, which is a later frame.
void Decide() {
    Availability& shared = Shared();
    if (shared.state == ARSessionState::CheckingAvailability)
        shared.state = shared.deviceSupported ? ARSessionState::Ready : ARSessionState::Unsupported;
}

}  // namespace

ARSessionState ARSession::state() {
    return Shared().state;
}

// Read only while a check is being decided, so a change after that leaves the state as it is.
// ResetAvailability puts the answer back to true, so an unsupported device has to be set again
// after it.
void ARSession::SetDeviceSupported(bool supported) {
    Shared().deviceSupported = supported;
}

bool ARSession::deviceSupported() {
    return Shared().deviceSupported;
}

WaitAwaiter ARSession::CheckAvailability() {
    // A call during a check joins it, and a call after the decision finds its condition already
    // met.
    if (Shared().state == ARSessionState::None)
        Shared().state = ARSessionState::CheckingAvailability;
    return WaitUntil([] {
        Decide();
        return Shared().state != ARSessionState::CheckingAvailability;
    });
}

void ARSession::ResetAvailability() {
    Shared() = Availability{};
}

bool ARSession::isTracking() const {
    return isActiveAndEnabled() && state() == ARSessionState::Ready;
}

void ARSession::OnEnable() {
    lastResetTime_ = Time::timeAsDouble();
}

void ARSession::Reset() {
    // SimulatedRoom measures its delay from this time and detects only into empty managers, so the
    // new time and the removals below together start detection over.
    lastResetTime_ = Time::timeAsDouble();
    const Scene& scene = gameObject().scene();
    for (ARPlaneManager* planes : scene.FindObjectsOfType<ARPlaneManager>(true))
        planes->RemoveAllTrackables();
    for (ARPointCloudManager* clouds : scene.FindObjectsOfType<ARPointCloudManager>(true))
        clouds->RemoveAllTrackables();
}

}  // namespace engine
