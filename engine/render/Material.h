#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// How a surface is drawn: a shader by name (engine/render/Shader.h lists them) and its
// named properties ("_Color", "_MainTex", "_EmissionColor", "_EmissionMap", ...). Copying a
// material gives an independent copy, as making a material from a template does.
struct Material {
    struct TextureSlot {
        TexturePtr texture;
        Vector2 scale{1.0f, 1.0f};  // tiling
        Vector2 offset{0.0f, 0.0f};
    };

    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;
    // After every surface of the scene and any backdrop drawn over them (a panorama around the
    // viewer): what the user places or points at stays in sight.
    static constexpr int kOverlayQueue = 4000;

    std::string name;
    std::string shader = "Standard";
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, TextureSlot, std::less<>> textures;
    int renderQueue = kGeometryQueue;
    bool depthTest = true;

    Color GetColor(std::string_view property, Color fallback = {1, 1, 1, 1}) const;
    void SetColor(std::string_view property, Color value) {
        colors.insert_or_assign(std::string(property), value);
    }
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetFloat(std::string_view property, float value) {
        floats.insert_or_assign(std::string(property), value);
    }
    TexturePtr GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    bool HasProperty(std::string_view property) const;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
