#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/window/GLRenderBackend.h"
#include "engine/window/Window.h"
#include "tests/visual/ShowcaseScene.h"

// The GL driver and D-Bus, loaded by SDL, keep blocks for the life of the process and are
// unloaded before the leak check runs, so their blocks cannot be suppressed by library name.
// Under the sanitizers this program checks memory errors; the headless showcase covers leaks.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace velmora::showcase {
namespace {

using engine::Color;
using engine::Rect;

// Mesa's software renderer rounds colours a little differently from the float maths.
constexpr int kTolerance = 12;

struct Rgb {
    int r, g, b;
    friend bool operator<(const Rgb& a, const Rgb& b) {
        return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
    }
};

Rgb ToRgb(const Color& color) {
    return {static_cast<int>(std::lround(color.r * 255)), static_cast<int>(std::lround(color.g * 255)),
            static_cast<int>(std::lround(color.b * 255))};
}

bool Near(const Rgb& a, const Rgb& b, int tolerance = kTolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The showcase drawn in a window with OpenGL; its last frame read back and saved as a PNG in the
// test's build directory for a person to look at.
class ShowcaseWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run to draw with OpenGL";
        std::string error;
        window_ = engine::Window::Open(
            {"Velmora showcase", ShowcaseScene::kScreenWidth, ShowcaseScene::kScreenHeight, true}, error);
        ASSERT_NE(window_, nullptr) << error;
        ASSERT_EQ(engine::Device::ScreenWidth(), ShowcaseScene::kScreenWidth);
        ASSERT_EQ(engine::Device::ScreenHeight(), ShowcaseScene::kScreenHeight);
        auto backend = engine::GLRenderBackend::Create([this] { window_->SwapBuffers(); }, error);
        ASSERT_NE(backend, nullptr) << error;
        graphics_ = std::make_unique<engine::Graphics>(std::move(backend));
        ShowcaseScene::Light(graphics_->backend());
        showcase_ = ShowcaseScene::Build(engine_.scene(), ShowcaseScene::SampleSpace(), error);
        ASSERT_NE(showcase_, nullptr) << error;
        graphics_->Attach(engine_);
        for (int frame = 0; frame < 4; ++frame) {
            window_->PumpEvents();
            engine_.Step(1.0f / 60.0f);
        }
        ASSERT_TRUE(graphics_->backend().ReadPixels(image_, error)) << error;
        ASSERT_EQ(image_.width, ShowcaseScene::kScreenWidth);
        ASSERT_EQ(image_.height, ShowcaseScene::kScreenHeight);
    }
    void TearDown() override {
        showcase_.reset();
        graphics_.reset();
        window_.reset();
        engine::Device::Reset();
    }

    // The pixel at screen (x, y), origin bottom left.
    Rgb Pixel(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(image_.height - 1 - y) * image_.width + x) * 4;
        return {image_.pixels[at], image_.pixels[at + 1], image_.pixels[at + 2]};
    }

    // Calls visit(x, y) for every whole pixel inside the rectangle and on the screen.
    template <typename Visit>
    void ForEachPixel(const Rect& area, Visit&& visit) const {
        const int x0 = std::max(0, static_cast<int>(std::ceil(area.xMin())));
        const int y0 = std::max(0, static_cast<int>(std::ceil(area.yMin())));
        const int x1 = std::min(image_.width, static_cast<int>(std::floor(area.xMax())));
        const int y1 = std::min(image_.height, static_cast<int>(std::floor(area.yMax())));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                visit(x, y);
        }
    }

    engine::Engine engine_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Graphics> graphics_;
    std::unique_ptr<ShowcaseScene> showcase_;
    engine::Texture image_;
};

TEST_F(ShowcaseWindowTest, ScreenshotIsSavedAndIsNotBlank) {
    const auto path = std::filesystem::path(SHOWCASE_OUTPUT_DIR) / "showcase.png";
    std::string error;
    ASSERT_TRUE(graphics_->SaveScreenshot(path, error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::cout << "screenshot: " << path.string() << "\n";

    std::set<Rgb> distinct;
    std::unordered_map<int, int> counts;
    int mostCommon = 0;
    ForEachPixel({0, 0, static_cast<float>(image_.width), static_cast<float>(image_.height)},
                 [&](int x, int y) {
                     const Rgb c = Pixel(x, y);
                     distinct.insert(c);
                     mostCommon = std::max(mostCommon, ++counts[(c.r << 16) | (c.g << 8) | c.b]);
                 });
    EXPECT_GT(distinct.size(), 500u);
    EXPECT_LT(mostCommon, image_.width * image_.height / 2) << "one colour covers half the screen";
}

TEST_F(ShowcaseWindowTest, EveryWidgetShowsItsColourWhereItStands) {
    for (const Swatch& swatch : showcase_->Swatches()) {
        const Rgb expected = ToRgb(swatch.color);
        if (swatch.kind == Swatch::Kind::Fill) {
            // A grid of points inside the rectangle, clear of its edges.
            for (float fx : {0.2f, 0.5f, 0.8f}) {
                for (float fy : {0.2f, 0.5f, 0.8f}) {
                    const int x = static_cast<int>(swatch.rect.x + fx * swatch.rect.width);
                    const int y = static_cast<int>(swatch.rect.y + fy * swatch.rect.height);
                    EXPECT_PRED2([](Rgb a, Rgb b) { return Near(a, b); }, Pixel(x, y), expected)
                        << swatch.name << " at " << x << "," << y;
                }
            }
            continue;
        }
        int inked = 0;
        ForEachPixel(swatch.rect, [&](int x, int y) { inked += Near(Pixel(x, y), expected, 24); });
        EXPECT_GE(inked, swatch.minPixels) << swatch.name << ": too few text pixels of " << expected;
    }
}

TEST_F(ShowcaseWindowTest, TheLitDollhouseStandsOnTheBackground) {
    const Rect model = showcase_->DollhouseScreenRect();
    const Rgb background = ToRgb(ShowcaseScene::kBackground);
    int drawn = 0;
    int total = 0;
    std::set<Rgb> shades;
    ForEachPixel(model, [&](int x, int y) {
        ++total;
        const Rgb c = Pixel(x, y);
        if (!Near(c, background, 30)) {
            ++drawn;
            shades.insert({c.r / 8, c.g / 8, c.b / 8});
        }
    });
    ASSERT_GT(total, 10000);
    EXPECT_GT(drawn, total / 4) << "the model covers too little of its bounds";
    EXPECT_GT(shades.size(), 40u) << "lit, textured faces give many shades";
    EXPECT_FALSE(
        Near(Pixel(static_cast<int>(model.center().x), static_cast<int>(model.center().y)), background, 30));
    // Around the model, clear of the panel, the camera's background shows.
    EXPECT_PRED2([](Rgb a, Rgb b) { return Near(a, b, 4); }, Pixel(4, 4), background);
    EXPECT_PRED2([](Rgb a, Rgb b) { return Near(a, b, 4); }, Pixel(4, ShowcaseScene::kScreenHeight - 4),
                 background);
}

}  // namespace
}  // namespace velmora::showcase
