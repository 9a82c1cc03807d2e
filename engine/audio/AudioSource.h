#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioDevice;

// Plays its clip, and any number of one-shot clips over it, into the audio device. Playback moves
// on once a frame by the frame's length on the unscaled clock, starting the frame after Play. A
// source that is switched off or whose object is deactivated stops; switched on again, it starts
// its clip when playOnAwake is set.
//
// A streamed source plays `stream` instead of a clip: each frame it takes the frame's share of
// the stream (made in the device's rate and channel count), silence where the stream runs short.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    AudioStreamPtr stream;  // set: a streamed source; Play and Stop leave it alone
    float volume = 1.0f;    // 0 to 1
    bool loop = false;
    bool mute = false;  // silent, while time goes on
    bool playOnAwake = true;

    // Plays the clip from its start; a source that is not active and enabled only logs a warning.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip once at volume × volumeScale, over whatever the source already plays.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // True while the clip, the stream or a one-shot plays and the source is not paused.
    bool isPlaying() const;
    // Position in the clip, in seconds; 0 when the clip is not playing.
    float time() const;
    // Moves the playing clip to the position (clamped to its length).
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        AudioClipPtr clip;
        float volumeScale = 1.0f;
        double position = 0.0;  // in frames of the clip
        long startFrame = 0;
    };

    bool CanPlay(const char* operation) const;
    // Moves the voice on by the device's frames for this frame, mixing it in when mix is not
    // empty; false once a voice that does not loop has ended.
    static bool Advance(Voice& voice, const AudioDevice& device, std::size_t frames, std::span<float> mix,
                        float gain, bool looping);
    void AdvanceStream(const AudioDevice& device, std::size_t frames, std::span<float> mix, float gain);

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
