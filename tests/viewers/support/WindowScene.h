#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/device/Device.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageDecoder.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Window.h"
#include "tests/app/AppShellScene.h"

namespace app_test {

// A screenshot's colour, 0 to 255 a channel.
struct Rgb {
    int r = 0, g = 0, b = 0;
    int DistanceTo(const Rgb& other) const {
        return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b);
    }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb Of(const engine::Color& c) {
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
            static_cast<int>(c.b * 255.0f + 0.5f)};
}

// Each channel within `tolerance`.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The test cases' names for the parameter: the phone set or the tablet set.
inline std::string SetName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Tablet" : "Phone";
}

// An app scene (`Scene`, an AppShellScene) drawn in a window with OpenGL, on the phone set or, with
// the test parameter true, the tablet set; skipped without a display. Shot saves the window as
// "<set>-<kind><name>.png" in the test's build directory (APP_TEST_OUTPUT_DIR, set by the test
// program) and reads it back for pixel checks.
template <class Scene>
class WindowScene : public Scene, public ::testing::WithParamInterface<bool> {
protected:
    explicit WindowScene(std::string kind = {}) : kind_(std::move(kind)) {}

    void SetUp() override {
        Scene::SetUp();
        if (!engine::Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run to draw with OpenGL";
    }
    bool Tablet() const { return GetParam(); }
    // For a ViewerScene: the office open, signed in, in the window.
    void OpenOfficeInWindow() {
        ASSERT_NO_FATAL_FAILURE(this->OpenOfficeSignedIn(Tablet(), false));
        ASSERT_TRUE(this->app_->HasWindow());
    }

    void Shot(const std::string& name) {
        this->Frames(2);
        const std::string file = std::string(Tablet() ? "tablet-" : "phone-") + kind_ + name + ".png";
        const std::filesystem::path path = std::filesystem::path(APP_TEST_OUTPUT_DIR) / file;
        std::string error;
        ASSERT_TRUE(this->app_->SaveScreenshot(path.string(), error)) << error;
        const std::string bytes = storage_test::ReadAll(path);
        std::optional<engine::Texture> image = engine::ImageDecoder::Decode(
            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error);
        ASSERT_TRUE(image) << error;
        image_ = std::move(*image);
        std::cout << "screenshot: " << path.string() << "\n";
    }
    // The screenshot's pixel at screen (x, y), origin bottom left, as the input's positions are.
    Rgb Pixel(const Vector2& at) const {
        const int x = std::clamp(static_cast<int>(at.x), 0, image_.width - 1);
        const int y = std::clamp(static_cast<int>(at.y), 0, image_.height - 1);
        const std::size_t i = (static_cast<std::size_t>(image_.height - 1 - y) * image_.width + x) * 4;
        return {image_.pixels[i], image_.pixels[i + 1], image_.pixels[i + 2]};
    }
    // Signed in, in the window, with the office's first space standing.
    void LoadOfficeSpaceInWindow() {
        ASSERT_NO_FATAL_FAILURE(this->StartFresh(Tablet(), false));
        ASSERT_TRUE(this->app_->HasWindow());
        ASSERT_TRUE(this->SignInAsAda());
        ASSERT_TRUE(this->OpenOffice());
        ASSERT_TRUE(this->LoadOfficeSpace());
        this->Frames(30);
    }
    // Where the current camera shows a world point.
    Vector2 OnScreen(const engine::Vector3& world) {
        const engine::Vector3 at = this->rig().currentActiveCamera->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // The screen point of a fraction of a world-space rectangle (0,0 lower left, 1,1 upper right).
    Vector2 OnScreen(SceneObject& rect, const Vector2& fraction) {
        const auto corners = engine::RectTransform::Of(rect).GetWorldCorners();
        const engine::Vector3 bottom = corners[0] + (corners[3] - corners[0]) * fraction.x;
        const engine::Vector3 top = corners[1] + (corners[2] - corners[1]) * fraction.x;
        return OnScreen(bottom + (top - bottom) * fraction.y);
    }
    // The world-space centre of a world-space widget (CentreOf gives the screen point).
    static engine::Vector3 WorldCentreOf(SceneObject& widget) {
        const auto corners = engine::RectTransform::Of(widget).GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Whether a world-space widget lies wholly inside the window, in front of the camera.
    bool InView(SceneObject& widget) {
        for (const auto& corner : engine::RectTransform::Of(widget).GetWorldCorners()) {
            const engine::Vector3 at = this->rig().currentActiveCamera->WorldToScreenPoint(corner);
            if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > engine::Device::ScreenWidth() ||
                at.y > engine::Device::ScreenHeight())
                return false;
        }
        return true;
    }
    static Vector2 ScreenCentre() {
        return {engine::Device::ScreenWidth() / 2.0f, engine::Device::ScreenHeight() / 2.0f};
    }

    engine::Texture image_;

private:
    std::string kind_;
};

}  // namespace app_test
