/*
 * Presents the current device's mix in LateUpdate, once sources have mixed in Update.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioListener::LateUpdate() {
    AudioDevice::Current().Present();
}

}  // namespace engine
