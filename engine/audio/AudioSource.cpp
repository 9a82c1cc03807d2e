/*
 * Plays a main clip, overlapping one-shots and an optional stream by adding their samples to the
 * device's mix. Play and PlayOneShot only record voices; Update asks the device how many output
 * frames this engine frame lasts and moves everything on by that much, resampling clips on the
 * way. Time passes even when muted or on an inaudible device, so positions and endings do not
 * depend on being heard. Pausing holds the clip, the one-shots and the stream alike.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The clip's sample of one channel at a fractional frame, linearly interpolated; past the last
// frame it continues with the first when looping and with silence otherwise.
float SampleAt(const AudioClip& clip, double position, int channel, bool looping) {
    const std::size_t frames = clip.samples();
    // Position 2.25 reads frames 2 and 3 with t = 0.25, so values 0.4 and 0.8 give 0.5.
    const auto index = static_cast<std::size_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(index));
    const auto at = [&](std::size_t frame) {
        if (frame >= frames) {
            if (!looping)
                return 0.0f;
            // Lets the last frame of a looping clip blend into the first, so the seam is
            // interpolated like any other step.
            frame %= frames;
        }
        return clip
            .data()[frame * static_cast<std::size_t>(clip.channels()) + static_cast<std::size_t>(channel)];
    };
    return at(index) + (at(index + 1) - at(index)) * t;
}

}  // namespace

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled())
        return true;
    Log::Warning(std::string("AudioSource.") + operation + ": can not play a disabled audio source (" +
                 name() + ")");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play") || !clip)
        return;
    // Replaces a clip that is already playing, so a second Play restarts it. One-shots keep going,
    // and clearing the pause resumes them too.
    main_ = Voice{clip, 1.0f, 0.0, Time::frameCount()};
    paused_ = false;
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot") || !oneShot)
        return;
    oneShots_.push_back(Voice{oneShot, std::clamp(volumeScale, 0.0f, 1.0f), 0.0, Time::frameCount()});
}

bool AudioSource::isPlaying() const {
    // A source with a stream set counts as playing even while nothing is buffered.
    return !paused_ && (stream || main_ || !oneShots_.empty());
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->position / main_->clip->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // NaN has to be turned away here, because std::clamp would pass it through into the position.
    if (!main_ || !std::isfinite(seconds))
        return;
    const double frames = static_cast<double>(main_->clip->samples());
    // The position may land exactly on the clip's length; advancing from there ends the voice, or
    // wraps it when looping.
    main_->position = std::clamp(static_cast<double>(seconds) * main_->clip->frequency(), 0.0, frames);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (paused_ || (!stream && !main_ && oneShots_.empty()))
        return;
    AudioDevice& device = AudioDevice::Current();
    const std::size_t frames = device.FramesThisFrame();
    // An empty span tells the advance functions to keep time without mixing.
    const std::span<float> mix = device.IsAudible() && !mute ? device.MixBuffer() : std::span<float>();
    const float gain = std::clamp(volume, 0.0f, 1.0f);
    if (stream)
        AdvanceStream(device, frames, mix, gain);
    if (main_ && !Advance(*main_, device, frames, mix, gain, loop))
        main_.reset();
    // One-shots ignore the loop flag and are removed as soon as Advance reports their end.
    std::erase_if(oneShots_, [&](Voice& voice) {
        return !Advance(voice, device, frames, mix, gain * voice.volumeScale, false);
    });
}

bool AudioSource::Advance(Voice& voice, const AudioDevice& device, std::size_t frames, std::span<float> mix,
                          float gain, bool looping) {
    // A voice started during this frame begins with the next one.
    if (voice.startFrame == Time::frameCount())
        return true;
    const AudioClip& clip = *voice.clip;
    const double length = static_cast<double>(clip.samples());
    // Clip frames covered by n output frames, as one division so whole seconds come out exact.
    const auto span = [&](std::size_t n) {
        // For a 44100 Hz clip on a 48000 Hz device, 480 output frames cover 441 clip frames.
        return static_cast<double>(n) * clip.frequency() / device.sampleRate();
    };
    const auto outChannels = static_cast<std::size_t>(device.channels());
    if (gain > 0.0f && !mix.empty()) {
        for (std::size_t i = 0; i < frames; ++i) {
            double position = voice.position + span(i);
            if (position >= length) {
                if (!looping)
                    break;
                // A remainder rather than one subtraction, since a very short clip can repeat
                // several times within a single engine frame.
                position = std::fmod(position, length);
            }
            for (std::size_t c = 0; c < outChannels; ++c) {
                // A mono clip reaches every output channel. Output channels beyond the clip's own
                // repeat its last one, and clip channels beyond the output's are not heard.
                const int channel = std::min(static_cast<int>(c), clip.channels() - 1);
                mix[i * outChannels + c] += gain * SampleAt(clip, position, channel, looping);
            }
        }
    }
    voice.position += span(frames);
    if (voice.position < length)
        return true;
    if (!looping)
        return false;
    // Keeps the overshoot so that loops stay in time: in a clip of 100 frames, moving from 95 by
    // 10 gives 105 and continues at 5.
    voice.position = std::fmod(voice.position, length);
    return true;
}

void AudioSource::AdvanceStream(const AudioDevice& device, std::size_t frames, std::span<float> mix,
                                float gain) {
    const auto streamChannels = static_cast<std::size_t>(stream->channels());
    std::vector<float> samples(frames * streamChannels);
    // Read before the gain test, so a muted stream still drains at normal speed and does not fall
    // behind.
    stream->Read(samples);
    if (gain <= 0.0f || mix.empty())
        return;
    const auto outChannels = static_cast<std::size_t>(device.channels());
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < outChannels; ++c)
            mix[i * outChannels + c] += gain * samples[i * streamChannels + std::min(c, streamChannels - 1)];
    }
}

}  // namespace engine
