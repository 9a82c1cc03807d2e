#include "ui/style/Palette.h"

#include "core/config/APIManager.h"
#include "core/config/AppConfig.h"
#include "core/theme/ThemeLoader.h"

namespace velmora {
namespace {

constexpr engine::Color kError = ThemeConfig::Rgb(239, 83, 80);
constexpr engine::Color kSuccess = ThemeConfig::Rgb(102, 187, 106);
constexpr float kScrimAlpha = 0.72f;
constexpr engine::Color kFieldText = ThemeConfig::Rgb(20, 24, 32);
constexpr engine::Color kField = ThemeConfig::Rgb(236, 239, 244);

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

Palette Palette::From(const ThemeConfig& theme, const AppConfig& config) {
    Palette palette;
    palette.background = theme.m_BackgroundColor;
    palette.surface = theme.m_NormalColor;
    palette.header = theme.m_HeaderImageColor;
    palette.sideButton = theme.m_SideButtonColor;
    palette.sideButtonOff = theme.m_SideButtonDisableColor;
    palette.scrim = WithAlpha(theme.m_BackgroundColor, kScrimAlpha);
    palette.text = theme.m_TextColor;
    palette.textDisabled = theme.m_TextDisableColor;
    palette.buttonFace = theme.m_ButtonColor;
    palette.buttonHighlight = theme.m_ButtonHilightColor;
    palette.buttonPressed = theme.m_ButtonPressedColor;
    palette.buttonDisabled = theme.m_ButtonDisabledColor;
    palette.nextButton = theme.m_PanelNextButtonColor;
    palette.nextButtonText = theme.m_PanelNextButtonTextColor;
    palette.outline = theme.m_OutlineColor;
    palette.loading = theme.m_LoadingColor;
    palette.object = theme.m_ObjectColor;
    palette.brandPrimary = config.PrimaryColor();
    palette.brandSecondary = config.SecondaryColor();
    palette.error = kError;
    palette.success = kSuccess;
    palette.field = kField;
    palette.fieldText = kFieldText;
    return palette;
}

Palette Palette::Current() {
    static const AppConfig kDefaultConfig;
    const APIManager* api = APIManager::Instance();
    return From(ThemeLoader::Theme(), api ? api->GetAppConfig() : kDefaultConfig);
}

}  // namespace velmora
