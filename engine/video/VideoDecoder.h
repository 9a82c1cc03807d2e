#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

// One decoded picture, RGBA rows from the top.
struct DecodedFrame {
    double timeMs = 0.0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The decoding thread of one open media file. The worker reads packets and decodes a few pictures
// ahead of what the main thread has taken, and about a second of sound into the audio stream; it
// sleeps while both are full. The main thread takes the due picture, waiting for the worker when it
// is not decoded yet, so what is shown depends only on the clock. Seeks restart the worker at
// the target; whatever it had decoded before is dropped.
class VideoDecoder {
public:
    struct Media;  // the FFmpeg state, owned by the worker

    // Opens the file and starts the worker; null with the reason in error when the file does not
    // open or holds neither a picture nor a sound stream the libraries decode.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, AudioStreamPtr audio,
                                              std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    double durationMs() const { return durationMs_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasVideo() const { return hasVideo_; }
    bool hasAudio() const { return hasAudio_; }

    // Restarts decoding at the target. Exact: pictures and sound before it are dropped. Fast: the
    // worker lands on the key frame at or before the target; its time is returned (waits for the
    // landing only, not for decoding).
    void SeekExact(double targetMs);
    double SeekFast(double targetMs);

    // The latest picture due at the time (time at or before it) that the main thread has not taken
    // yet, if any. With wait, first waits until the worker has decoded past the time or the
    // pictures ran out.
    std::optional<DecodedFrame> TakeDue(double timeMs, bool wait);
    // Waits until the audio stream holds the frames or the sound ran out.
    void WaitForAudio(std::size_t frames);
    // True once every picture has been taken and the sound has run out.
    bool Finished() const;
    // The worker's failure text (a broken file), empty while all is well.
    std::string error() const;

private:
    explicit VideoDecoder(std::unique_ptr<Media> media, AudioStreamPtr audio);
    void Run();
    // One unit of work under the worker's rules; false when there was nothing to do.
    bool Step(std::unique_lock<std::mutex>& lock);
    void ApplySeek(std::unique_lock<std::mutex>& lock);
    // Restarts the worker at the target, the lock held; false when the decoder has failed.
    bool StartSeek(double targetMs, bool fast);
    bool ReadPacket(std::unique_lock<std::mutex>& lock);
    bool DecodeVideo(std::unique_lock<std::mutex>& lock);
    bool DecodeAudio(std::unique_lock<std::mutex>& lock);
    void PushFrame(std::unique_lock<std::mutex>& lock, DecodedFrame frame);
    void PushAudio(std::unique_lock<std::mutex>& lock, std::vector<float> samples, double startMs);
    bool VideoWanted() const;
    bool AudioWanted() const;
    void FailWorker(std::unique_lock<std::mutex>& lock, std::string message);

    std::unique_ptr<Media> media_;
    AudioStreamPtr audio_;
    double durationMs_ = 0.0;
    int width_ = 0;
    int height_ = 0;
    bool hasVideo_ = false;
    bool hasAudio_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // the worker's
    std::condition_variable progress_;  // the main thread's
    std::deque<DecodedFrame> frames_;
    std::size_t audioWanted_ = 0;  // frames the main thread waits for
    bool videoDone_ = false;
    bool audioDone_ = false;
    bool stopping_ = false;
    // A pending seek and its kind; the generation counts seeks so stale results are dropped.
    std::optional<double> seekTarget_;
    bool seekFast_ = false;
    std::uint64_t generation_ = 0;
    std::optional<double> landedMs_;
    double dropBeforeMs_ = 0.0;
    std::string error_;
    std::thread worker_;
};

}  // namespace engine
