#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioStream.h"
#include "engine/events/Event.h"
#include "engine/render/Texture.h"

namespace engine {

class VideoDecoder;
struct DecodedFrame;

// Plays one media file (any container and codecs the FFmpeg libraries read): a worker thread
// decodes ahead, the due picture lands in texture() (RGBA, updated in place: same object, version
// bumped) and the sound, resampled to the given output format, goes to audio().
//
// The clock is driven by Update(seconds), normally the engine's unscaled frame time (the
// MediaPlayer component does that). Update waits for the worker until the picture due at the new
// time is decoded, so a stepped clock gives the same pictures and the same sound on every run.
//
// Times are milliseconds. A seek outside [0, duration] is clamped into it; with an unknown or zero
// duration the clock is only kept from going below 0. The end is reached when the clock passes
// the duration: the player stops there (IsPlaying false, HasEnded true, ended raised once).
// A file that does not open, or that breaks while decoding, sets errorText() (also logged), stops
// the player and never crashes it; a new SetMediaPath starts afresh.
class VideoPlayer {
public:
    // Output format of the sound: the audio device's rate and channel count.
    explicit VideoPlayer(int audioSampleRate = 48000, int audioChannels = 2);
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Opens the file at once (a "file://" address is taken as its path, percent-escapes decoded);
    // true when it opened.
    // The player is stopped at 0 afterwards; an empty path just closes the current file.
    bool SetMediaPath(const std::string& path);
    const std::string& mediaPath() const { return path_; }

    void Play();
    void Pause();
    // Pauses and goes back to 0.
    void Stop();
    // Exact seek: the picture shown is the one due at the (clamped) target.
    void Seek(double milliseconds);
    // Fast seek: jumps to the key frame at or before the (clamped) target without decoding up to
    // it; the clock takes the key frame's time.
    void SeekFast(double milliseconds);

    bool IsPlaying() const { return playing_; }
    bool IsOpen() const;
    double GetCurrentTimeMs() const { return timeMs_; }
    // 0 while nothing is open or the file does not tell.
    double GetDurationMs() const;
    bool HasEnded() const { return ended_; }
    Event<>& ended() { return ended_event_; }
    // Empty while all is well.
    const std::string& errorText() const { return error_; }

    // The picture: 1 by 1 black until the first frame arrives, then the video's size.
    const TexturePtr& texture() const { return texture_; }
    int width() const;
    int height() const;
    bool HasAudio() const;
    const AudioStreamPtr& audio() const { return audio_; }

    // Moves the clock on by the seconds when playing and shows the due picture; when playing, also
    // waits until the sound holds audioFrames (what the audio source takes this frame).
    void Update(float seconds, std::size_t audioFrames = 0);

private:
    void Fail(std::string message);
    void ShowFrame(DecodedFrame& frame);
    void FinishAtEnd();
    double Clamp(double milliseconds) const;

    std::string path_;
    std::string error_;
    std::unique_ptr<VideoDecoder> decoder_;
    TexturePtr texture_;
    AudioStreamPtr audio_;
    int audioSampleRate_;
    int audioChannels_;
    double timeMs_ = 0.0;
    bool playing_ = false;
    bool ended_ = false;
    Event<> ended_event_;
};

}  // namespace engine
