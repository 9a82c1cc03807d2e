#pragma once

#include "core/theme/ThemeColor.h"
#include "engine/scene/Component.h"

namespace velmora {

// Tints the image on its own object, once at start, with the build configuration's primary or
// secondary colour, keeping the image's alpha. Does nothing when the configuration's
// `applyColors` is clear, `applyOnStart` is clear, or the object has no image; later changes
// of the configuration are not applied.
class ThemedUIImage : public engine::Component {
public:
    ThemeColor themeColor = ThemeColor::PrimaryColor;
    bool applyOnStart = true;

    void Start() override;
};

}  // namespace velmora
