#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// Where the sound of the audio sources goes. Time advances by the frame clock (unscaled): each
// frame is a whole number of output frames at the device's rate, and every playing source moves
// on by that much. A device that plays sound takes, once a frame, the mix that the sources built
// during that frame; the enabled audio listener hands it over after LateUpdate. The null device,
// the default, plays nothing and only keeps time.
class AudioDevice {
public:
    AudioDevice(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels) {}
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device in use: the null device until another is installed.
    static AudioDevice& Current();
    // Installs a device; null goes back to the null device.
    static void Use(std::unique_ptr<AudioDevice> device);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // False for the null device: sources then keep time without mixing.
    virtual bool IsAudible() const { return false; }

    // Output frames that the current engine frame lasts; the same however often it is asked.
    std::size_t FramesThisFrame();
    // The current engine frame's mix (FramesThisFrame() × channels() values), silent at first.
    std::span<float> MixBuffer();
    // Sends the current frame's mix to the output, at most once a frame.
    void Present();

protected:
    virtual void Output(std::span<const float> /*samples*/) {}

private:
    void BeginFrame();

    int sampleRate_;
    int channels_;
    // The engine frame the mix belongs to, told apart by its number and clock time.
    long frame_ = -1;
    double frameTime_ = -1.0;
    std::size_t frames_ = 0;
    bool presented_ = false;
    std::vector<float> mix_;
};

}  // namespace engine
