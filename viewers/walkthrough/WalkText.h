#pragma once

#include <cstdio>
#include <string>

#include "engine/math/Math.h"

namespace velmora {

// Numbers and vectors of the walk-through's log lines: two decimals, vectors as "(x, y, z)".
inline std::string WalkText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

inline std::string WalkText(const engine::Vector2& value) {
    return "(" + WalkText(value.x) + ", " + WalkText(value.y) + ")";
}

inline std::string WalkText(const engine::Vector3& value) {
    return "(" + WalkText(value.x) + ", " + WalkText(value.y) + ", " + WalkText(value.z) + ")";
}

}  // namespace velmora
