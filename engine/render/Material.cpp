/*
 * Looks up colours, floats and textures by property name in a separate map for each kind, so one
 * name may exist in several.
 */
#include "engine/render/Material.h"

namespace engine {

Color Material::GetColor(std::string_view property, Color fallback) const {
    const auto it = colors.find(property);
    return it == colors.end() ? fallback : it->second;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    // Creates the entry if absent, otherwise replaces only its texture member.
    textures[std::string(property)].texture = std::move(texture);
}

bool Material::HasProperty(std::string_view property) const {
    // Tests for the entry itself, so a texture set to null still counts.
    return colors.count(property) || floats.count(property) || textures.count(property);
}

}  // namespace engine
