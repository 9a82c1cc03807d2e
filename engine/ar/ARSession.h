#pragma once

#include "engine/ar/ARSessionState.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {

// The simulated AR session. The device's availability is a process-wide answer that the app sets
// from its configuration (tests set their own); CheckAvailability moves the state from None to
// CheckingAvailability and the answer (Ready or Unsupported) arrives in a later frame, as a
// device's check would. The session runs while this component is enabled on an active object;
// Reset drops every detected plane and point cloud, so detection starts over.
//
// The component is a scene object's, one per scene. What reads as state is shared by the
// process: ResetAvailability (tests, a new engine) forgets the answer and the check.
class ARSession : public Component {
public:
    static ARSessionState state();
    static void SetDeviceSupported(bool supported);
    static bool deviceSupported();
    // Starts the check when none ran yet, and waits until the state is decided.
    static WaitAwaiter CheckAvailability();
    // Back to None with the device counted as supported.
    static void ResetAvailability();

    // True while a session is running (enabled, active, on a device found Ready).
    bool isTracking() const;
    // Scaled time of the last reset or of the session's start, whichever came later.
    double lastResetTime() const { return lastResetTime_; }
    // Destroys every trackable of the scene's plane and point-cloud managers (at frame end).
    void Reset();

    void OnEnable() override;

private:
    double lastResetTime_ = 0.0;
};

}  // namespace engine
