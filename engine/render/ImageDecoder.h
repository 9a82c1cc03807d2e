#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Decodes PNG (libspng) and JPEG (libjpeg-turbo) bytes into a texture: RGBA, 8 bits a channel,
// rows from the top. The format is recognised by the file signature, not by a name or a MIME
// type. Bad, truncated or oversized input gives an empty result and a reason, never a crash.
class ImageDecoder {
public:
    enum class Format { Unknown, Png, Jpeg };

    // Images wider or higher than this, or with more pixels than kMaxPixels, are refused before
    // any pixel memory is taken.
    static constexpr int kMaxDimension = 16384;
    static constexpr std::uint64_t kMaxPixels = 64ULL * 1024 * 1024;

    static Format Detect(std::span<const std::uint8_t> bytes);

    // The decoded image, or nothing with *error (when given) saying why.
    static std::optional<Texture> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace engine
