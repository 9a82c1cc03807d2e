/*
 * Draws a small RGBA picture in memory and compresses it to PNG or JPEG bytes that tests can embed
 * in an archive. Both encoders read tightly packed rows, top row first, four bytes per pixel. Each
 * copies the codec's output into a vector and releases the codec's buffer before returning.
 */
#pragma once

#include <spng.h>
#include <stdlib.h>
#include <turbojpeg.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace archive_test {

// A picture whose rows are easy to tell apart: the top half red, the bottom half blue, with the
// alpha channel falling from 255 at the left to 0 at the right.
inline engine::Texture TwoBandPicture(int width, int height) {
    engine::Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &texture.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            const bool top = y < height / 2;
            p[0] = top ? 255 : 0;
            p[1] = 0;
            p[2] = top ? 0 : 255;
            // Dividing by width - 1 makes the last column exactly 0: width 4 gives 255, 170, 85,
            // 0. A width of 1 divides by 1 instead of zero and stays opaque.
            p[3] = static_cast<std::uint8_t>(255 - 255 * x / (width > 1 ? width - 1 : 1));
        }
    }
    return texture;
}

inline std::vector<std::uint8_t> EncodePng(const engine::Texture& texture) {
    spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(texture.width);
    header.height = static_cast<std::uint32_t>(texture.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(context, &header);
    spng_encode_image(context, texture.pixels.data(), texture.pixels.size(), SPNG_FMT_PNG,
                      SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    int error = 0;
    // The caller owns the returned buffer, which comes from malloc, hence free below.
    auto* png = static_cast<std::uint8_t*>(spng_get_png_buffer(context, &size, &error));
    std::vector<std::uint8_t> bytes(png, png + (png ? size : 0));
    ::free(png);
    spng_ctx_free(context);
    return bytes;
}

inline std::vector<std::uint8_t> EncodeJpeg(const engine::Texture& texture, int quality = 95) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Pitch 0 means rows of width * 4 bytes; the null pointer makes TurboJPEG allocate the output,
    // so tjFree must release it. JPEG drops the alpha.
    tjCompress2(handle, texture.pixels.data(), texture.width, 0, texture.height, TJPF_RGBA, &jpeg, &size,
                TJSAMP_444, quality, 0);
    std::vector<std::uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

}  // namespace archive_test
