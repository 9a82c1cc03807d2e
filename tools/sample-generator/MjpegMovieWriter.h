#pragma once

#include <cstdint>
#include <vector>

namespace velmora::sample {

// Packs JPEG frames into an ISO base-media (MP4) file with one Motion-JPEG video track ("jpeg"
// sample entry, a constant frame rate) and, when given, one 16-bit PCM sound track ("sowt",
// little-endian). Each frame's chunk is followed by the sound of that frame's interval, so a
// player reads both in step. Small enough to write by hand and readable by common demuxers.
class MjpegMovieWriter {
public:
    MjpegMovieWriter(int width, int height, int framesPerSecond);

    void AddFrame(std::vector<std::uint8_t> jpeg);
    // The sound: interleaved samples of the channels at the rate.
    void SetSound(std::vector<std::int16_t> samples, int sampleRate, int channels = 1);
    std::vector<std::uint8_t> Finish() const;

private:
    int width_;
    int height_;
    int framesPerSecond_;
    std::vector<std::vector<std::uint8_t>> frames_;
    std::vector<std::int16_t> sound_;
    int sampleRate_ = 0;
    int channels_ = 1;
};

}  // namespace velmora::sample
