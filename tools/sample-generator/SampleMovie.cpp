/*
 * Builds a short test movie in memory and reads its frame marks back. Write draws each frame,
 * stamps its number on it, hands it to the writer as JPEG, and adds the sound after the last
 * frame, before it finishes the file. StampFrameIndex and ReadFrameIndex have to agree on block
 * size and bit order, so both work from kIndexBits and BlockHeight.
 */
#include "tools/sample-generator/SampleMovie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sample-generator/Artwork.h"
#include "tools/sample-generator/MjpegMovieWriter.h"

namespace velmora::sample::movie {
namespace {

constexpr double kToneAmplitude = 0.5;
constexpr int kToneSteps = 8;

// The outer min keeps a block from being taller than a tiny picture: height 180 gives 22, 40 gives
// 8, 6 gives 6.
int BlockHeight(int height) {
    return std::min(height, std::max(height / 8, 8));
}

}  // namespace

// Repeats every eight seconds: second 0 gives 400, second 7 gives 1800, second 8 gives 400 again.
double ToneFrequency(int second) {
    return 400.0 + 200.0 * (second % kToneSteps);
}

// Stores the low kIndexBits bits only, so with 10 bits frame 1024 reads back as 0.
void StampFrameIndex(Canvas& frame, int index) {
    const int blockWidth = frame.Width() / kIndexBits;
    const int blockHeight = BlockHeight(frame.Height());
    for (int bit = 0; bit < kIndexBits; ++bit) {
        const bool set = (index >> bit) & 1;
        const std::uint8_t level = set ? 255 : 0;
        frame.FillRect(bit * blockWidth, frame.Height() - blockHeight, blockWidth, blockHeight,
                       {level, level, level});
    }
}

int ReadFrameIndex(const std::uint8_t* rgba, int width, int height) {
    const int blockWidth = width / kIndexBits;
    // Samples near the middle of the block, away from edges that JPEG blurs: height 180 gives row
    // 168 in a block of rows 158 to 179.
    const int y = height - BlockHeight(height) / 2 - 1;
    int index = 0;
    for (int bit = 0; bit < kIndexBits; ++bit) {
        const int x = bit * blockWidth + blockWidth / 2;
        const std::uint8_t* pixel = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
        const int luminance = (pixel[0] + pixel[1] + pixel[2]) / 3;
        if (luminance > 127)
            index |= 1 << bit;
    }
    return index;
}

std::vector<std::int16_t> ToneTrack(double seconds) {
    const auto count = static_cast<std::size_t>(std::llround(seconds * kSoundRate));
    std::vector<std::int16_t> samples(count);
    double phase = 0.0;  // carried across the pitch changes, so the wave has no jumps
    for (std::size_t i = 0; i < count; ++i) {
        const int second = static_cast<int>(i / kSoundRate);
        phase += 2.0 * std::numbers::pi * ToneFrequency(second) / kSoundRate;
        samples[i] = static_cast<std::int16_t>(std::lround(kToneAmplitude * 32767.0 * std::sin(phase)));
    }
    return samples;
}

std::vector<std::uint8_t> Write(int seed, int width, int height, int frames, int jpegQuality) {
    MjpegMovieWriter writer(width, height, kFramesPerSecond);
    for (int i = 0; i < frames; ++i) {
        Canvas frame = VideoFrame(seed, i, width, height);
        StampFrameIndex(frame, i);
        writer.AddFrame(frame.EncodeJpeg(jpegQuality));
    }
    writer.SetSound(ToneTrack(static_cast<double>(frames) / kFramesPerSecond), kSoundRate);
    return writer.Finish();
}

}  // namespace velmora::sample::movie
