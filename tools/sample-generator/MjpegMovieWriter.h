#pragma once

#include <cstdint>
#include <vector>

namespace velmora::sample {

// Packs JPEG frames into an ISO base-media (MP4) file with one Motion-JPEG video track ("jpeg"
// sample entry, one chunk, a constant frame rate). Small enough to write by hand and readable by
// common demuxers.
class MjpegMovieWriter {
public:
    MjpegMovieWriter(int width, int height, int framesPerSecond);

    void AddFrame(std::vector<std::uint8_t> jpeg);
    std::vector<std::uint8_t> Finish() const;

private:
    int width_;
    int height_;
    int framesPerSecond_;
    std::vector<std::vector<std::uint8_t>> frames_;
};

}  // namespace velmora::sample
