#pragma once

#include <string_view>

#include "engine/render/Material.h"

namespace engine {

// How the backends draw a material's shader, looked up by the shader's name:
//  "Unlit/Color"                 one colour, no light, no texture;
//  "Unlit/..." (any other)       the main texture times the colour, no light;
//  "Sprites/Default", "UI/Default", "GUI/Text"
//                                unlit, textured, blended and seen from both sides;
//  kSeeThrough                   lit and textured like "Standard", but blended at
//                                kSeeThroughOpacity times the colour's alpha and drawn with the
//                                transparent queues, so what stands behind it shows through;
//  anything else ("Standard")    lit and textured.
// An unknown name is drawn as "Standard": a model's material never fails to draw.
struct ShaderTraits {
    bool lit = true;
    bool textured = true;
    bool twoSidedBlended = false;
    bool seeThrough = false;
    float opacity = 1.0f;  // multiplies the colour's alpha
};

class Shader {
public:
    static constexpr std::string_view kSeeThrough = "Transparent/SeeThrough";
    static constexpr float kSeeThroughOpacity = 0.35f;

    static ShaderTraits Find(std::string_view name);
    // The queue the material is drawn in: its own, raised to the transparent queue for a
    // see-through shader so that it is drawn blended after every opaque surface.
    static int QueueOf(const Material& material);
};

}  // namespace engine
