#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

// Colour along 0..1 from colour keys and alpha keys, each interpolated linearly between the
// neighbouring keys and held flat before the first and after the last.
struct Gradient {
    struct ColorKey {
        Color color;  // alpha ignored
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    std::vector<ColorKey> colorKeys{{{1, 1, 1, 1}, 0.0f}, {{1, 1, 1, 1}, 1.0f}};
    std::vector<AlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

    // Keys are kept as given; they must be in ascending time.
    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
        colorKeys = std::move(colors);
        alphaKeys = std::move(alphas);
    }
    Color Evaluate(float time) const;
};

}  // namespace engine
