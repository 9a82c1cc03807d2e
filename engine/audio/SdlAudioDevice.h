#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The desktop's default sound output through SDL2, fed from the main thread: each frame's mix is
// queued to SDL, which plays it on its own thread. No callback touches the scene.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default output (48 kHz float stereo asked for, SDL's offer taken); null, with a
    // warning in the log, when SDL has no audio output here.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    bool IsAudible() const override { return true; }

protected:
    void Output(std::span<const float> samples) override;

private:
    SdlAudioDevice(std::uint32_t id, int sampleRate, int channels);

    std::uint32_t id_;
};

}  // namespace engine
