#pragma once

#include "core/theme/ThemeColor.h"
#include "engine/scene/Component.h"

namespace velmora {

// Tints the material of the mesh renderer on its own object, once at start, with the build
// configuration's primary or secondary colour, keeping the material's alpha. The renderer gets its
// own copy of the material first, so other objects sharing it keep their colour. Does nothing when
// `applyColors` or `applyOnStart` is clear or there is no renderer with a material.
class ThemedRendererMaterial : public engine::Component {
public:
    static constexpr const char* kColorProperty = "_Color";

    ThemeColor themeColor = ThemeColor::PrimaryColor;
    bool applyOnStart = true;

    void Start() override;
};

}  // namespace velmora
