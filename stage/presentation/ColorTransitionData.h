#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace velmora {

// The fade of one material of a ColorTransition: from StartColor to EndColor over Time seconds,
// Count of them gone; nothing runs while Count has reached Time.
struct ColorTransitionData {
    engine::Color EndColor;
    engine::Color StartColor;
    float Percentage = 0.0f;  // carried along, never read
    float Time = 0.0f;
    float Count = 0.0f;
    engine::MaterialPtr Material;
    std::string Name;  // the material's name up to its first blank
};

}  // namespace velmora
