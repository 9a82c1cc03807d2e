/*
 * Checks how configured and theme colours reach images, mesh renderers and the information panel.
 * The fixture places a configuration holder with known colours in the scene and keeps a pointer to
 * its settings. Tests change those settings and the component fields first, then step the engine,
 * because the tint is applied when a component starts. Alpha values differ between the sources and
 * the targets, so a tint that also overwrote alpha would be noticed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/config/APIManager.h"
#include "core/status/VelmoraInfo.h"
#include "core/theme/ThemeLoader.h"
#include "core/theme/ThemedRendererMaterial.h"
#include "core/theme/ThemedUIImage.h"
#include "engine/loop/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace {

using velmora::ThemeColor;

constexpr engine::Color kPrimary{0.1f, 0.2f, 0.3f, 1.0f};
constexpr engine::Color kSecondary{0.9f, 0.8f, 0.7f, 1.0f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kStart{1.0f, 1.0f, 1.0f, 0.4f};  // half-transparent white

// Takes the colour by value, so the constants stay as they are. WithAlpha(kPrimary, 0.4) gives
// {0.1, 0.2, 0.3, 0.4}.
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A scene with the configuration holder whose two colours are known.
class Theming : public ::testing::Test {
protected:
    void SetUp() override {
        auto& api = engine.scene().CreateObject("APIManager").AddComponent<velmora::APIManager>();
        api.GetAppConfig().primaryColor = kPrimary;
        api.GetAppConfig().secondaryColor = kSecondary;
        // Points into the APIManager component, so it is usable only while that object is in the
        // scene.
        config = &api.GetAppConfig();
    }
    // Sets the start colour and both theming fields before returning; since no frame has run yet,
    // the component starts with these values.
    engine::Image& ThemedImage(ThemeColor color, bool onStart = true) {
        auto& object = engine.scene().CreateObject("Image");
        auto& image = object.AddComponent<engine::Image>();
        image.color = kStart;
        auto& themed = object.AddComponent<velmora::ThemedUIImage>();
        themed.themeColor = color;
        themed.applyOnStart = onStart;
        return image;
    }

    engine::Engine engine;
    velmora::AppConfig* config = nullptr;
};

TEST_F(Theming, ImagesTakeTheirConfiguredColourAtStartAndKeepTheirAlpha) {
    struct Case {
        bool applyColors;
        ThemeColor color;
        bool onStart;
        engine::Color expected;
    };
    // A theme colour that is neither primary nor secondary falls back to grey with the image's
    // alpha, {0.5, 0.5, 0.5, 0.4}. Switching off either applyColors or applyOnStart leaves the
    // image at kStart.
    const Case cases[] = {
        {true, ThemeColor::PrimaryColor, true, WithAlpha(kPrimary, kStart.a)},
        {true, ThemeColor::SecondaryColor, true, WithAlpha(kSecondary, kStart.a)},
        {true, static_cast<ThemeColor>(7), true, WithAlpha(kGrey, kStart.a)},
        {true, ThemeColor::PrimaryColor, false, kStart},
        {false, ThemeColor::PrimaryColor, true, kStart},
        {false, ThemeColor::SecondaryColor, true, kStart},
    };
    // Images from earlier passes stay in the scene, but each pass checks only the one it has just
    // made.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.applyColors) + " " + std::to_string(static_cast<int>(c.color)) + " " +
                     std::to_string(c.onStart));
        config->applyColors = c.applyColors;
        engine::Image& image = ThemedImage(c.color, c.onStart);
        engine.Step(0.016f);
        EXPECT_EQ(image.color, c.expected);
        // Tinting happens once: a later change of the configuration is not applied.
        config->primaryColor = kSecondary;
        engine.Step(0.016f);
        EXPECT_EQ(image.color, c.expected);
        // Put back because the next pass shares this configuration and may expect kPrimary.
        config->primaryColor = kPrimary;
    }
}

TEST_F(Theming, AThemedRendererGetsItsOwnMaterialAndOthersSharingItKeepTheirColour) {
    config->applyColors = true;
    auto shared = std::make_shared<engine::Material>();
    // The alpha of 0.25 differs from kSecondary's 1.0, which shows whether the tint keeps the
    // material's own value.
    shared->SetColor("_Color", {1, 1, 1, 0.25f});
    auto& themedObject = engine.scene().CreateObject("Themed");
    auto& themed = themedObject.AddComponent<engine::MeshRenderer>();
    themed.materials = {shared};
    themedObject.AddComponent<velmora::ThemedRendererMaterial>().themeColor = ThemeColor::SecondaryColor;
    auto& plain = engine.scene().CreateObject("Plain").AddComponent<engine::MeshRenderer>();
    plain.materials = {shared};
    engine.Step(0.016f);
    // A different pointer proves that the tint went to a separate material. Writing into the
    // shared one would also have recoloured the plain renderer.
    EXPECT_NE(themed.material(), shared);
    EXPECT_EQ(themed.material()->GetColor("_Color"), WithAlpha(kSecondary, 0.25f));
    EXPECT_EQ(plain.material(), shared);
    EXPECT_EQ(shared->GetColor("_Color"), (engine::Color{1, 1, 1, 0.25f}));
}

TEST_F(Theming, WithoutApplyColorsNoRendererChanges) {
    config->applyColors = false;
    auto shared = std::make_shared<engine::Material>();
    auto& object = engine.scene().CreateObject("Themed");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.materials = {shared};
    object.AddComponent<velmora::ThemedRendererMaterial>();
    engine.Step(0.016f);
    // Compares pointers, not colours: with theming off, not even an untinted copy may replace the
    // shared material.
    EXPECT_EQ(renderer.material(), shared);
}

TEST_F(Theming, TheInfoPanelTintsItsBackgroundsAndHeadersFromTheThemeAtStart) {
    auto& loader = engine.scene().CreateObject("ThemeLoader").AddComponent<velmora::ThemeLoader>();
    loader.themeConfig.m_BackgroundColor = {0.2f, 0.1f, 0.1f, 1.0f};
    loader.themeConfig.m_HeaderImageColor = {0.1f, 0.3f, 0.1f, 1.0f};
    auto& panel = engine.scene().CreateObject("Info");
    // Kept inactive until the arrays are filled, because the panel tints what it finds in them
    // when it starts.
    panel.SetActive(false);
    auto& info = panel.AddComponent<velmora::VelmoraInfo>();
    // Two entries in each array show that the tint goes past the first one.
    for (int i = 0; i < 2; ++i) {
        info.m_MainBGArray.push_back(&panel.CreateChild("Background").AddComponent<engine::Image>());
        info.m_HeaderBGArray.push_back(&panel.CreateChild("Header").AddComponent<engine::Image>());
    }
    info.m_MainBGArray.push_back(nullptr);  // an empty entry is skipped
    panel.SetActive(true);
    engine.Step(0.016f);
    for (const auto& image : info.m_MainBGArray) {
        if (image) {
            EXPECT_EQ(image->color, loader.themeConfig.m_BackgroundColor);
        }
    }
    for (const auto& image : info.m_HeaderBGArray)
        EXPECT_EQ(image->color, loader.themeConfig.m_HeaderImageColor);
}

TEST(ThemeLoader, ReadersGetTheBuildsThemeWithoutALoader) {
    // No loader may be left from an earlier test in the same process, so one destroyed with its
    // engine must no longer be reachable here.
    EXPECT_EQ(velmora::ThemeLoader::Instance(), nullptr);
    const velmora::ThemeConfig defaults;
    // Theme() has to work with a null Instance(); it then gives the same loading colour as a
    // default-constructed ThemeConfig.
    EXPECT_EQ(velmora::ThemeLoader::Theme().m_LoadingColor, defaults.m_LoadingColor);
}

}  // namespace
