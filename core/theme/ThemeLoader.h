#pragma once

#include "core/theme/ThemeConfig.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The single holder of the theme asset in use. It has no behaviour: readers copy the colours they
// need from ThemeConfig() when they build or refresh an element. The scene owns it; without it,
// readers fall back to a default-built ThemeConfig (see Theme()).
class ThemeLoader : public engine::Singleton<ThemeLoader> {
public:
    velmora::ThemeConfig themeConfig;

    const velmora::ThemeConfig& ThemeConfig() const { return themeConfig; }

    // The theme of the scene's loader, or the build's default theme when there is none.
    static const velmora::ThemeConfig& Theme();
};

}  // namespace velmora
