#include "core/theme/ThemeTint.h"

#include "core/config/APIManager.h"

namespace velmora::theme_detail {

std::optional<engine::Color> TintFor(ThemeColor themeColor, float alpha) {
    const APIManager* api = APIManager::Instance();
    if (!api || !api->GetAppConfig().ApplyColors())
        return std::nullopt;
    const AppConfig& config = api->GetAppConfig();
    engine::Color chosen{0.5f, 0.5f, 0.5f, 1.0f};
    if (themeColor == ThemeColor::PrimaryColor)
        chosen = config.PrimaryColor();
    else if (themeColor == ThemeColor::SecondaryColor)
        chosen = config.SecondaryColor();
    chosen.a = alpha;
    return chosen;
}

}  // namespace velmora::theme_detail
