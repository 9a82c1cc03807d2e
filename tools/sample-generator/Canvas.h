#pragma once

#include <cstdint>
#include <vector>

namespace velmora::sample {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// Linear blend of two colours, t in [0, 1].
Rgb Mix(Rgb a, Rgb b, double t);

// An RGB picture drawn in code and encoded as PNG or JPEG.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetPixel(int x, int y, Rgb colour);
    void FillRect(int x, int y, int w, int h, Rgb colour);
    void FillCircle(int cx, int cy, int radius, Rgb colour);
    void VerticalGradient(Rgb top, Rgb bottom);
    void Checker(int cell, Rgb a, Rgb b);
    // A frame of the given thickness along the picture's edges.
    void Border(int thickness, Rgb colour);

    std::vector<std::uint8_t> EncodePng() const;
    // A PNG with an alpha channel: pixels of the `clear` colour are fully transparent.
    std::vector<std::uint8_t> EncodePngWithClear(Rgb clear) const;
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace velmora::sample
