#include "core/theme/ThemeLoader.h"

namespace velmora {

const velmora::ThemeConfig& ThemeLoader::Theme() {
    static const velmora::ThemeConfig kDefault;
    const ThemeLoader* loader = Instance();
    return loader ? loader->ThemeConfig() : kDefault;
}

}  // namespace velmora
