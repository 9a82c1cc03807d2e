/*
 * Draws the sample pictures as pure functions of their arguments, so the same seed and size give
 * the same pixels on a given build. Each function fills a Canvas back to front: later shapes
 * overwrite earlier ones, so the order of the drawing calls is part of the picture. Colours come
 * from one small palette, indexed by the seed plus a fixed offset per part and softened by Mix.
 * Proportions are mostly fractions of the canvas size, and shapes that run past an edge are cut
 * off by Canvas.
 */
#include "tools/sample-generator/Artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace velmora::sample {

namespace {

constexpr Rgb kPalette[] = {{46, 117, 182}, {231, 111, 81}, {42, 157, 143}, {233, 196, 106},
                            {131, 56, 236}, {244, 162, 97}, {38, 70, 83},   {144, 190, 109}};

// The double modulo keeps negative indices in range, because % in C++ keeps the sign of its left
// operand: -1 % 8 is -1, then -1 + 8 = 7 picks the last colour.
Rgb PaletteColour(int index) {
    constexpr int kCount = static_cast<int>(std::size(kPalette));
    return kPalette[((index % kCount) + kCount) % kCount];
}

// Works in unsigned arithmetic because its products overflow by design, and only unsigned overflow
// is defined to wrap. The shifts carry high bits down into the low ones, which the callers use.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Value noise in [0, 1]: hashed lattice values blended smoothly between the lattice points.
double SmoothNoise(double x, double y, int seed) {
    // Flooring, unlike a cast, also rounds negative coordinates down: -0.25 lies in cell -1 with a
    // fraction of 0.75.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const auto at = [seed](int px, int py) {
        return (Hash(static_cast<std::uint32_t>(px), static_cast<std::uint32_t>(py),
                     static_cast<std::uint32_t>(seed)) &
                0xFFFF) /
               65535.0;
    };
    // The curve is flat at 0 and 1, so neighbouring cells meet without a visible crease; a
    // fraction of 0.25 becomes 0.0625 * 2.5 = 0.156.
    const auto ease = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double fx = ease(x - x0);
    const double fy = ease(y - y0);
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace

Canvas FloorPlan(int level) {
    Canvas canvas(256, 256, {222, 218, 208});
    canvas.Checker(32, {222, 218, 208}, {205, 200, 190});
    const Rgb room = PaletteColour(level);
    canvas.FillRect(24, 24, 96, 80, Mix(room, {255, 255, 255}, 0.6));
    canvas.FillRect(136, 24, 96, 120, Mix(room, {255, 255, 255}, 0.4));
    canvas.FillRect(24, 120, 96, 112, Mix(room, {255, 255, 255}, 0.5));
    canvas.Border(8, {60, 60, 60});
    // One dot per level, so that the floor buttons can be told apart.
    for (int i = 0; i < level; ++i) {
        // Dots are 28 pixels apart with radius 10, so level 3 puts them at x = 160, 188 and 216.
        // The fourth ends at 254, just inside the 256-pixel canvas, and a level of zero or less
        // draws none.
        canvas.FillCircle(160 + i * 28, 200, 10, room);
    }
    return canvas;
}

Canvas WallTexture(Rgb tint) {
    Canvas canvas(128, 128, tint);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The product stays in [-1, 1], so between 2% and 18% of white is mixed in.
            const double noise = std::sin(x * 0.9 + y * 0.3) * std::cos(y * 0.7 - x * 0.2);
            canvas.SetPixel(x, y, Mix(tint, {255, 255, 255}, 0.1 + 0.08 * noise));
        }
    }
    canvas.FillRect(0, 112, 128, 16, Mix(tint, {0, 0, 0}, 0.4));
    return canvas;
}

Canvas WoodTexture() {
    Canvas canvas(128, 128, {150, 100, 60});
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The inner sine shifts the bands by up to 3 radians along x, which bends the
            // otherwise straight grain; the outer 0.5 + 0.5 * sin keeps the blend in [0, 1].
            const double grain = 0.5 + 0.5 * std::sin(y * 0.35 + std::sin(x * 0.05) * 3.0);
            canvas.SetPixel(x, y, Mix({120, 75, 40}, {185, 135, 85}, grain));
        }
    }
    for (int y = 0; y < 128; y += 32) {
        canvas.FillRect(0, y, 128, 2, {90, 55, 30});
    }
    return canvas;
}

Canvas Equirectangular(int seed, int width, int height) {
    Canvas canvas(width, height, {0, 0, 0});
    const Rgb sky = Mix(PaletteColour(seed), {200, 225, 255}, 0.7);
    const Rgb ground = Mix(PaletteColour(seed + 3), {90, 80, 70}, 0.5);
    for (int y = 0; y < height; ++y) {
        // Row 0 is straight up (pi/2) and the middle row is the horizon; for a height of 512, row
        // 256 gives 0.
        const double latitude = (0.5 - static_cast<double>(y) / height) * std::numbers::pi;
        for (int x = 0; x < width; ++x) {
            // Dividing by width, not width - 1, stops one column short of a full turn, so the
            // first column is not repeated at the seam.
            const double longitude = static_cast<double>(x) / width * 2.0 * std::numbers::pi;
            // Walls whose height varies with longitude; periodic, so the seam at 360 degrees is invisible.
            const double wallTop = 0.25 + 0.1 * std::sin(longitude * (3 + seed % 3));
            Rgb colour;
            if (latitude > wallTop) {
                colour = Mix(sky, {255, 255, 255}, latitude / (std::numbers::pi / 2));
            } else if (latitude > -0.15) {
                // The scaled longitude runs from 0 to 16 and repeats every 2, giving eight
                // pillars. At a width of 1024 the period is 128 columns, of which the first 10 are
                // pillar.
                const bool pillar = std::fmod(longitude * 8.0 / std::numbers::pi, 2.0) < 0.15;
                colour = pillar ? Mix(PaletteColour(seed + 1), {0, 0, 0}, 0.3) : PaletteColour(seed + 2);
            } else {
                const bool tile =
                    (static_cast<int>(longitude * 12) + static_cast<int>(-latitude * 20)) % 2 == 0;
                colour = tile ? ground : Mix(ground, {255, 255, 255}, 0.2);
            }
            canvas.SetPixel(x, y, colour);
        }
    }
    // For non-negative seeds the centre lies at one to five sixths of the width, clear of the
    // seam; seed 1 at width 1024 gives x = 341.
    canvas.FillCircle(width * (1 + seed % 5) / 6, height / 6, height / 20, {255, 240, 180});
    return canvas;
}

Canvas Picture(int seed, int width, int height) {
    Canvas canvas(width, height, {0, 0, 0});
    canvas.VerticalGradient(Mix(PaletteColour(seed), {255, 255, 255}, 0.6), {250, 250, 245});
    for (int x = 0; x < width; ++x) {
        // The hill line stays between 0.43 and 0.77 of the height, measured from the top; the seed
        // only shifts the phase of the longer wave.
        const double hill = 0.6 + 0.12 * std::sin(x * 0.02 + seed) + 0.05 * std::sin(x * 0.07);
        const int top = static_cast<int>(hill * height);
        canvas.FillRect(x, top, 1, height - top, Mix(PaletteColour(seed + 2), {0, 0, 0}, 0.25));
    }
    // The disc reaches down to 0.35 of the height, above the highest possible hill. The border
    // comes last so that it covers the hills at the edges.
    canvas.FillCircle(width * (2 + seed % 4) / 7, height / 4, height / 10, PaletteColour(seed + 1));
    canvas.Border(4, {255, 255, 255});
    return canvas;
}

Canvas Portrait(int seed, int size) {
    Canvas canvas(size, size, Mix(PaletteColour(seed), {255, 255, 255}, 0.5));
    canvas.FillCircle(size / 2, size * 2 / 5, size / 6, {240, 200, 170});
    // The centre lies below the canvas, so only the top of the disc shows as shoulders. At size
    // 256 it starts at row 153, just under the head, which ends at row 144.
    canvas.FillCircle(size / 2, size * 11 / 10, size / 2, PaletteColour(seed + 4));
    return canvas;
}

Canvas Slide(int seed, int width, int height) {
    Canvas canvas(width, height, {250, 250, 250});
    canvas.FillRect(0, 0, width, height / 6, PaletteColour(seed));
    for (int i = 0; i < 3; ++i) {
        const int y = height / 4 + i * height / 6;
        canvas.FillCircle(width / 12, y + height / 24, height / 40, PaletteColour(seed + 1));
        // Each bar is a twelfth of the width shorter than the one above: 240, 200 and 160 pixels
        // at a width of 480.
        canvas.FillRect(width / 8, y, width / 2 - i * width / 12, height / 12, {200, 200, 200});
    }
    canvas.FillRect(width * 2 / 3, height / 4, width / 4, height / 2,
                    Mix(PaletteColour(seed + 2), {255, 255, 255}, 0.3));
    return canvas;
}

Canvas VideoFrame(int seed, int frame, int width, int height) {
    // The background is redrawn for each frame, so the ball leaves no trail and frames can be made
    // in any order.
    Canvas canvas = Picture(seed, width, height);
    const double t = frame * 0.35;
    const int x = static_cast<int>((0.5 + 0.4 * std::sin(t)) * width);
    const int y = static_cast<int>((0.5 + 0.3 * std::cos(t * 1.3)) * height);
    canvas.FillCircle(x, y, height / 8, PaletteColour(seed + 5));
    return canvas;
}

Canvas AerialView(int seed, int size) {
    Canvas canvas(size, size, {0, 0, 0});
    // Eight coarse noise cells span the picture at any size; the second layer has 32. The weights
    // 0.6 and 0.4 add up to 1, which keeps the height in [0, 1] for the bands below.
    const double scale = 8.0 / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double height = 0.6 * SmoothNoise(x * scale, y * scale, seed) +
                                  0.4 * SmoothNoise(x * scale * 4, y * scale * 4, seed + 1);
            // Each band rescales its own part of the height to [0, 1]: 0.55 falls in the middle
            // band and gives (0.55 - 0.4) / 0.3 = 0.5.
            Rgb colour = height < 0.4   ? Mix({30, 70, 140}, {70, 130, 180}, height / 0.4)
                         : height < 0.7 ? Mix({90, 150, 70}, {160, 150, 90}, (height - 0.4) / 0.3)
                                        : Mix({140, 130, 120}, {240, 240, 240}, (height - 0.7) / 0.3);
            // Street spacing is in pixels, so a larger picture gets more streets: four each way at
            // size 1024.
            if (x % 256 < 6 || y % 256 < 6) {
                colour = {200, 200, 200};
            }
            // The grain is -1, 0 or 1 and is shared by the three channels, so it changes
            // brightness and hardly the hue.
            const int grain = static_cast<int>(Hash(x, y, seed + 99) % 3) - 1;
            const auto channel = [grain](std::uint8_t value) {
                return static_cast<std::uint8_t>(std::clamp(value + grain, 0, 255));
            };
            canvas.SetPixel(x, y, {channel(colour.r), channel(colour.g), channel(colour.b)});
        }
    }
    return canvas;
}

}  // namespace velmora::sample
