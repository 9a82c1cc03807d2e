/*
 * Picks a decoder from the leading bytes and turns PNG or JPEG data into RGBA pixels. Both
 * decoders follow the same order: read the header, check the size, allocate, then decode. That
 * order matters because the header's size is input like the rest and must pass SizeAllowed before
 * it decides an allocation. Failures go through Fail, and Decode turns them into an empty result.
 */
#include "engine/render/ImageDecoder.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};
// Ancillary chunks (text, profiles) larger than this, or more than this much of them in all,
// make the image unreadable rather than use up memory.
constexpr std::size_t kMaxChunkBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxChunkCacheBytes = 64 * 1024 * 1024;

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& prefix) {
    // The length is tested first, as std::equal would otherwise read past the end of short input.
    return bytes.size() >= N && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Returns false in every case, so a caller can report and leave in one statement; a null error
// just drops the text.
bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

bool SizeAllowed(std::uint64_t width, std::uint64_t height, std::string* error) {
    if (width == 0 || height == 0)
        return Fail(error, "the image has no pixels");
    // Both limits apply: 16384 x 4096 is exactly kMaxPixels and passes, while 16384 x 4097 is
    // refused although each side is allowed. The 64-bit parameters keep the product from
    // overflowing.
    if (width > ImageDecoder::kMaxDimension || height > ImageDecoder::kMaxDimension ||
        width * height > ImageDecoder::kMaxPixels) {
        return Fail(
            error, "the image is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
    }
    return true;
}

struct SpngFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

bool DecodePng(std::span<const std::uint8_t> bytes, Texture& texture, std::string* error) {
    std::unique_ptr<spng_ctx, SpngFree> context(spng_ctx_new(0));
    if (!context)
        return Fail(error, "out of memory");
    // The limits must be set before the header is read, so that libspng applies them while
    // parsing.
    spng_set_image_limits(context.get(), ImageDecoder::kMaxDimension, ImageDecoder::kMaxDimension);
    spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
    int status = spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
    spng_ihdr header{};
    // A failure to set the buffer skips the header read and is reported by the check below.
    if (status == 0)
        status = spng_get_ihdr(context.get(), &header);
    if (status != 0)
        return Fail(error, std::string("unreadable PNG: ") + spng_strerror(status));
    if (!SizeAllowed(header.width, header.height, error))
        return false;
    std::size_t size = 0;
    status = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size);
    if (status != 0)
        return Fail(error, std::string("unreadable PNG: ") + spng_strerror(status));
    texture.pixels.resize(size);
    // SPNG_DECODE_TRNS applies the tRNS chunk, so PNGs that keep transparency there get it in
    // their alpha channel.
    status = spng_decode_image(context.get(), texture.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (status != 0)
        return Fail(error, std::string("unreadable PNG: ") + spng_strerror(status));
    texture.width = static_cast<int>(header.width);
    texture.height = static_cast<int>(header.height);
    return true;
}

struct TurboJpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

bool DecodeJpeg(std::span<const std::uint8_t> bytes, Texture& texture, std::string* error) {
    std::unique_ptr<void, TurboJpegFree> handle(tjInitDecompress());
    if (!handle)
        return Fail(error, "out of memory");
    // The library takes the length as unsigned long, which is 32 bits on some platforms; a longer
    // buffer would be silently cut short.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<unsigned long>::max()))
        return Fail(error, "the JPEG data is too large");
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colourSpace) != 0) {
        return Fail(error, std::string("unreadable JPEG: ") + tjGetErrorStr2(handle.get()));
    }
    // A negative size would turn into a huge unsigned number; clamped to 0 it is refused as having
    // no pixels.
    if (!SizeAllowed(static_cast<std::uint64_t>(std::max(width, 0)),
                     static_cast<std::uint64_t>(std::max(height, 0)), error)) {
        return false;
    }
    // Four bytes a pixel with no row padding, matching the pitch of 0 passed below, which means
    // tightly packed rows.
    texture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Warnings (a truncated or damaged stream that libjpeg would patch up with grey) count as
    // failures; the scan limit stops progressive streams built to take endless time.
    if (tjDecompress2(handle.get(), bytes.data(), bytes.size(), texture.pixels.data(), width, 0, height,
                      TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
        return Fail(error, std::string("unreadable JPEG: ") + tjGetErrorStr2(handle.get()));
    }
    texture.width = width;
    texture.height = height;
    return true;
}

}  // namespace

ImageDecoder::Format ImageDecoder::Detect(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature))
        return Format::Png;
    if (StartsWith(bytes, kJpegSignature))
        return Format::Jpeg;
    return Format::Unknown;
}

std::optional<Texture> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    // Decoders write into this local, so pixels left by a failed decode never reach the caller.
    Texture texture;
    bool decoded = false;
    switch (Detect(bytes)) {
        case Format::Png:
            decoded = DecodePng(bytes, texture, error);
            break;
        case Format::Jpeg:
            decoded = DecodeJpeg(bytes, texture, error);
            break;
        case Format::Unknown:
            decoded = Fail(error, bytes.empty() ? "no image data" : "not a PNG or JPEG image");
            break;
    }
    if (!decoded)
        return std::nullopt;
    return texture;
}

}  // namespace engine
