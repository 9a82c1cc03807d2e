#pragma once

namespace engine {

// Where the AR session stands: nothing asked yet, the availability check under way, the device
// cannot do AR, or the device can and a session may run.
enum class ARSessionState { None, CheckingAvailability, Unsupported, Ready };

}  // namespace engine
