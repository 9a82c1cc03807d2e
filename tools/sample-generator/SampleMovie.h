#pragma once

#include <cstdint>
#include <vector>

#include "tools/sample-generator/Canvas.h"

namespace velmora::sample {

// The sample videos and the marks a test reads back from them: every frame carries its index as
// a row of black and white blocks along the bottom edge (bit 0 on the left), and the sound is a
// sine tone whose pitch changes at each whole second.
namespace movie {

inline constexpr int kFramesPerSecond = 10;
inline constexpr int kSoundRate = 8000;
inline constexpr int kIndexBits = 10;

// The tone of the given second, in hertz.
double ToneFrequency(int second);
// Writes the index blocks onto the frame: kIndexBits blocks of width / kIndexBits along the
// bottom, one eighth of the height tall (at least 8 pixels).
void StampFrameIndex(Canvas& frame, int index);
// Reads the index back from an RGBA picture (rows from the top), as a test sees a decoded frame.
int ReadFrameIndex(const std::uint8_t* rgba, int width, int height);
// Mono 16-bit samples of the tone sequence for the seconds.
std::vector<std::int16_t> ToneTrack(double seconds);

// An MP4 of the moving-ball picture for the seed, frames at kFramesPerSecond with their index
// stamped, and the tone sequence as its sound.
std::vector<std::uint8_t> Write(int seed, int width, int height, int frames, int jpegQuality);

}  // namespace movie
}  // namespace velmora::sample
