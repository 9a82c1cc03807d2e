/*
 * Maps shader names to drawing traits, and uses them to settle a material's queue.
 */
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {

ShaderTraits Shader::Find(std::string_view name) {
    if (name == "Unlit/Color")
        return {.lit = false, .textured = false};
    // "Unlit/Color" also has this prefix, so it must be tested first.
    if (name.starts_with("Unlit/"))
        return {.lit = false};
    if (name == "Sprites/Default" || name == "UI/Default" || name == "GUI/Text")
        return {.lit = false, .twoSidedBlended = true};
    if (name == kSeeThrough)
        return {.seeThrough = true, .opacity = kSeeThroughOpacity};
    return {};
}

int Shader::QueueOf(const Material& material) {
    // A see-through material at queue 2000 moves to 3000; one at 3500 stays there.
    if (Find(material.shader).seeThrough)
        return std::max(material.renderQueue, static_cast<int>(Material::kTransparentQueue));
    return material.renderQueue;
}

}  // namespace engine
