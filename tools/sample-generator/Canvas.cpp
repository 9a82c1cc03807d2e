/*
 * Holds a picture as tightly packed RGB bytes, row by row from the top, and turns it into PNG or
 * JPEG bytes in memory. All drawing ends in SetPixel, which drops anything outside the picture, so
 * callers may place shapes partly or wholly off the canvas. The encoders only read the pixels,
 * hand them to stb_image_write and collect its output through one callback.
 */
#include "tools/sample-generator/Canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace velmora::sample {

namespace {

// The encoder may deliver an image in several pieces, so each call appends to the vector passed as
// context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Clamping t keeps the result between a and b, so it fits a byte. Rounding is to nearest: 10 to 20
// at 0.25 is 12.5, stored as 13.
std::uint8_t Channel(double a, double b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
    return {Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t)};
}

// Sizes below 1 become 1, so there is at least one pixel. The buffer size uses the clamped
// members, which must therefore stay declared before pixels_.
Canvas::Canvas(int width, int height, Rgb fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 3) {
    FillRect(0, 0, width_, height_, fill);
}

void Canvas::SetPixel(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // The cast makes the product size_t, so big pictures do not overflow int. At width 128, pixel
    // (2, 1) starts at (128 + 2) * 3 = 390.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb colour) {
    // Clipping in the loop bounds avoids walking pixels outside the canvas; a zero or negative
    // width or height draws nothing.
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py) {
        for (int px = std::max(0, x); px < std::min(width_, x + w); ++px) {
            SetPixel(px, py, colour);
        }
    }
}

// Walks the whole bounding square and leaves clipping to SetPixel. Radius 0 paints one pixel and a
// negative radius none; twice the squared radius must fit in an int.
void Canvas::FillCircle(int cx, int cy, int radius, Rgb colour) {
    for (int py = cy - radius; py <= cy + radius; ++py) {
        for (int px = cx - radius; px <= cx + radius; ++px) {
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius) {
                SetPixel(px, py, colour);
            }
        }
    }
}

void Canvas::VerticalGradient(Rgb top, Rgb bottom) {
    for (int y = 0; y < height_; ++y) {
        // Dividing by height_ - 1 makes the last row exactly the bottom colour; a single row takes
        // the top colour instead of dividing by zero.
        const double t = height_ > 1 ? static_cast<double>(y) / (height_ - 1) : 0.0;
        FillRect(0, y, width_, 1, Mix(top, bottom, t));
    }
}

void Canvas::Checker(int cell, Rgb a, Rgb b) {
    cell = std::max(1, cell);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            SetPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
        }
    }
}

void Canvas::Border(int thickness, Rgb colour) {
    FillRect(0, 0, width_, thickness, colour);
    FillRect(0, height_ - thickness, width_, thickness, colour);
    FillRect(0, 0, thickness, height_, colour);
    FillRect(width_ - thickness, 0, thickness, height_, colour);
}

std::vector<std::uint8_t> Canvas::EncodePng() const {
    std::vector<std::uint8_t> out;
    // The last argument is the row stride in bytes; rows have no padding.
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, 3, pixels_.data(), width_ * 3);
    return out;
}

std::vector<std::uint8_t> Canvas::EncodePngWithClear(Rgb clear) const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels_.size() / 3 * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
        // Only an exact match on all three channels becomes transparent, so the clear colour must
        // not be used for anything meant to stay visible.
        const bool transparent = pixels_[i] == clear.r && pixels_[i + 1] == clear.g && pixels_[i + 2] == clear.b;
        rgba.insert(rgba.end(), {pixels_[i], pixels_[i + 1], pixels_[i + 2],
                                 static_cast<std::uint8_t>(transparent ? 0 : 255)});
    }
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, rgba.data(), width_ * 4);
    return out;
}

std::vector<std::uint8_t> Canvas::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 3, pixels_.data(), quality);
    return out;
}

}  // namespace velmora::sample
