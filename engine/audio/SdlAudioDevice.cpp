/*
 * Sends each presented mix to SDL's audio queue and steers the queue's length between two bounds.
 * Open holds one reference to SDL's audio subsystem for as long as the device lives, and the
 * destructor gives it back.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
// Queued sound kept between these bounds: silence is added below the first after a stall, and
// mixes are dropped above the second rather than let the delay grow.
constexpr double kMinQueuedSeconds = 0.03;
constexpr double kMaxQueuedSeconds = 0.25;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound output: ") + SDL_GetError());
        return nullptr;
    }
    // Zeroed so that the callback stays null, which is what makes SDL accept queued audio.
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kWantedChannels;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Only rate and channel count may differ from the request. The sample format may not, so SDL
    // converts if needed and Output can always queue floats.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        Log::Warning(std::string("No sound output: ") + SDL_GetError());
        // Balances the successful SDL_InitSubSystem above, as no object exists whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would fill and nothing would be heard.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, obtained.freq, obtained.channels));
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, int sampleRate, int channels)
    : AudioDevice(sampleRate, channels), id_(id) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Output(std::span<const float> samples) {
    const double bytesPerSecond = static_cast<double>(sampleRate()) * channels() * sizeof(float);
    const double queued = SDL_GetQueuedAudioSize(id_) / bytesPerSecond;
    if (queued > kMaxQueuedSeconds)
        return;
    if (queued < kMinQueuedSeconds) {
        // With 0.01 s queued at 48 kHz stereo, about 0.02 s is missing: some 960 frames, or 1920
        // zeros. Rounding to whole frames before multiplying by the channels keeps the
        // interleaving aligned.
        const auto silence = static_cast<std::size_t>((kMinQueuedSeconds - queued) * sampleRate()) *
                             static_cast<std::size_t>(channels());
        const std::vector<float> zeros(silence, 0.0f);
        SDL_QueueAudio(id_, zeros.data(), static_cast<Uint32>(zeros.size() * sizeof(float)));
    }
    // Sources are summed without a limit, so the mix can leave [-1, 1]; the clamp works on a copy
    // because the samples come in as const.
    std::vector<float> clipped(samples.begin(), samples.end());
    for (float& sample : clipped)
        sample = std::clamp(sample, -1.0f, 1.0f);
    SDL_QueueAudio(id_, clipped.data(), static_cast<Uint32>(clipped.size() * sizeof(float)));
}

}  // namespace engine
