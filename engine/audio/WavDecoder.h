#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The samples of a RIFF/WAVE file, interleaved, as floats.
struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;
};

// Reads the "fmt " and "data" chunks of a RIFF/WAVE file and converts its samples to floats in
// [-1, 1] (float files are passed through, with non-finite values made silent). Returns nothing and
// the reason in error for anything it does not understand; never reads outside the bytes.
std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
