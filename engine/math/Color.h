#pragma once

namespace engine {

// A colour of four floats in 0..1; JSON form {"r","g","b","a"}.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
