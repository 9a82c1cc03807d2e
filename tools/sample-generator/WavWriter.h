#pragma once

#include <cstdint>
#include <vector>

namespace velmora::sample {

// A RIFF/WAVE file of 16-bit PCM: interleaved samples of the channels at the rate.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate,
                                    int channels = 1);

}  // namespace velmora::sample
