#pragma once

#include "engine/math/Math.h"

namespace engine {

// The device gyroscope. The desktop has none: `Input::gyroSupported()` is false unless set, and
// the attitude is whatever the stand-in (a test, a scripted run) puts there.
struct Gyroscope {
    bool enabled = false;
    Quaternion attitude = IdentityRotation();
};

}  // namespace engine
