#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/render/ImageDecoder.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/window/Window.h"
#include "stage/walls/Wall.h"
#include "stage/walls/WallManager.h"
#include "stage/walls/WallToolPanel.h"
#include "tests/app/AppStageScene.h"

// The GL driver and D-Bus, loaded by SDL, keep blocks for the life of the process and are
// unloaded before the leak check runs, so their blocks cannot be suppressed by library name.
// Under the sanitizers this program checks memory errors; the headless app tests cover leaks.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace app_test {
namespace {

using velmora::CameraMode;

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The plane overlay: a translucent light blue over the room's grey floor.
bool PlaneTinted(const Rgb& c) {
    return c.b > c.r + 25 && c.b > 120;
}

// The app's scene in a window, drawn with OpenGL; each step's frame is saved as a PNG in the
// test's build directory for a person to look at, and read back for a few colour checks.
class StageAppWindowTest : public AppStageScene {
protected:
    void SetUp() override {
        if (!engine::Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run to draw with OpenGL";
        ASSERT_NO_FATAL_FAILURE(OpenOffice(false));
        ASSERT_TRUE(app_->HasWindow());
    }

    // Saves the last frame as <name>.png and reads it back.
    void Shot(const std::string& name) {
        Frame();
        const std::filesystem::path path = std::filesystem::path(APP_TEST_OUTPUT_DIR) / (name + ".png");
        std::string error;
        ASSERT_TRUE(app_->SaveScreenshot(path.string(), error)) << error;
        const std::string bytes = storage_test::ReadAll(path);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        std::optional<engine::Texture> image = engine::ImageDecoder::Decode({data, bytes.size()}, &error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, engine::Device::ScreenWidth());
        ASSERT_EQ(image->height, engine::Device::ScreenHeight());
        image_ = std::move(*image);
        std::cout << "screenshot: " << path.string() << "\n";
    }
    // The pixel at screen (x, y), origin bottom left.
    Rgb Pixel(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(image_.height - 1 - y) * image_.width + x) * 4;
        return {image_.pixels[at], image_.pixels[at + 1], image_.pixels[at + 2]};
    }
    Rgb Pixel(const Vector2& at) const { return Pixel(static_cast<int>(at.x), static_cast<int>(at.y)); }
    // The share of the screen whose pixels pass the test.
    template <typename Test>
    float Share(Test&& test) const {
        int count = 0;
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x)
                count += test(Pixel(x, y)) ? 1 : 0;
        }
        return static_cast<float>(count) / static_cast<float>(image_.width * image_.height);
    }
    // Mean difference per channel between the last shot and an earlier one, over the screen box
    // of half sizes `half` around `centre` (clipped to the screen), or over the whole screen.
    float MeanDifference(const engine::Texture& earlier, const Vector2& centre, const Vector2& half) const {
        const int x0 = std::max(0, static_cast<int>(centre.x - half.x));
        const int x1 = std::min(image_.width, static_cast<int>(centre.x + half.x));
        const int y0 = std::max(0, static_cast<int>(centre.y - half.y));
        const int y1 = std::min(image_.height, static_cast<int>(centre.y + half.y));
        long sum = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::size_t at =
                    (static_cast<std::size_t>(image_.height - 1 - y) * image_.width + x) * 4;
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(image_.pixels[at + c] - earlier.pixels[at + c]);
            }
        }
        const long count = static_cast<long>(x1 - x0) * (y1 - y0) * 3;
        return count > 0 ? static_cast<float>(sum) / static_cast<float>(count) : 0.0f;
    }
    float MeanDifference(const engine::Texture& earlier) const {
        return MeanDifference(earlier, ScreenCentre(), ScreenCentre());
    }

    engine::Texture image_;
};

TEST_F(StageAppWindowTest, TheDollhouseItsUpperFloorAndFreeLookInside) {
    Shot("01-orbit-dollhouse-on-its-ring");
    const Rgb background = Pixel(4, 100);  // below the project header
    const auto drawn = [&](const Vector2& at) {
        const Rgb c = Pixel(at);
        return std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) >
               40;
    };
    EXPECT_TRUE(drawn(ScreenPointOf(Dollhouse()->transform().position()))) << "the dollhouse stands there";
    const Vector3 rim = playspace().dollhouseRing->transform().position() + Vector3(0, 0, -0.55f);
    EXPECT_TRUE(drawn(ScreenPointOf(rim))) << "the table shows in front of the dollhouse";
    EXPECT_FALSE(drawn({4, 640}));  // above the floor bar
    const engine::Texture orbit = image_;

    playspace().SwitchFloors(spaces().dollhouseFloorsList[1]);
    Frames(2);
    Shot("02-orbit-upper-floor");
    // The upper level's room opens where the shells of the levels stood.
    EXPECT_GT(MeanDifference(orbit, ScreenPointOf(OnDollhouseFloor(2, 0, 2)), {150, 30}), 10.0f);

    DoubleTap(ScreenPointOf(OnDollhouseFloor(2, -3, 1)));
    ASSERT_TRUE(FramesUntil([&] { return rig().cameraMode == CameraMode::FreeLookMode; }, 120));
    Frames(2);
    Shot("03-free-look-inside-after-a-double-tap");
    EXPECT_LT(Share([&](const Rgb& c) {
                  return std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                             std::abs(c.b - background.b) <
                         12;
              }),
              0.01f)
        << "inside the room, no background shows";
}

// The anchoring flies the AR camera left between the taps, so the model faces -x; the camera then
// stands inside the real-scale office that anchoring shows around the table.
TEST_F(StageAppWindowTest, TheARRoomTheAnchoredModelReentryAndATeleport) {
    ASSERT_TRUE(EnterARAndWaitForTheFloor());
    const Vector3 first{0.5f, 0.0f, 0.5f};
    AimArCameraAt(first);
    Frame();
    Tap({200, 200});
    HoldKey(engine::KeyCode::A, 9);
    Frames(2);
    Shot("04-ar-room-plane-and-markers");
    EXPECT_GT(Share(PlaneTinted), 0.3f) << "the detected floor's overlay shows";
    const auto near = [&](const Rgb& c, const Rgb& expected) {
        return std::abs(c.r - expected.r) < 20 && std::abs(c.g - expected.g) < 20 &&
               std::abs(c.b - expected.b) < 20;
    };
    const Vector2 firstOnScreen = ScreenPointOf(anchors().FirstAnchor->transform().position());
    const Vector2 secondOnScreen = ScreenPointOf(anchors().SecondAnchor->transform().position());
    EXPECT_TRUE(near(Pixel(firstOnScreen), {26, 166, 242})) << "the first marker, " << Pixel(firstOnScreen);
    EXPECT_TRUE(near(Pixel(secondOnScreen), {242, 140, 26}))
        << "the second marker, " << Pixel(secondOnScreen);
    EXPECT_NEAR(secondOnScreen.x, ScreenCentre().x, 2.0f) << "the second marker previews at the centre";

    Tap({900, 500});
    ASSERT_TRUE(anchors().IsAnchoringDone());
    // Back where the first tap was aimed, the camera looks at the table that now stands there.
    HoldKey(engine::KeyCode::D, 9);
    const engine::Transform& table = playspace().TableTopRoot()->transform();
    ArCamera()->transform().SetRotation(
        engine::LookRotation(table.position() - ArCamera()->transform().position(), engine::kUp));
    Frames(2);
    Shot("05-ar-model-anchored-where-aimed");
    EXPECT_LT(Share(PlaneTinted), 0.01f) << "the overlay is gone once anchored";
    const engine::Texture anchored = image_;

    hub().OnOrbitModeInvoke();
    Frames(2);
    hub().OnARModeInvoke();
    Frames(3);
    Shot("06-ar-same-pose-after-reentering");
    EXPECT_LT(MeanDifference(anchored), 1.0f) << "the same view of the same pose";

    const Vector3 anchoredPosition = Shared()->transform().position();
    DoubleTap(ScreenPointOf(OnDollhouseFloor(2, -3, 1)));
    Frames(10);
    Shot("07-ar-teleport-keeps-the-anchor");
    ExpectNear(Shared()->transform().position(), anchoredPosition);
    // The dollhouse on its table stands where it stood; the office around it moved.
    EXPECT_GT(MeanDifference(anchored), 5.0f);
    const Vector2 dollhouse = ScreenPointOf(Dollhouse()->transform().position());
    EXPECT_LT(MeanDifference(anchored, dollhouse + Vector2(0, 40), {80, 40}), 3.0f);
}

TEST_F(StageAppWindowTest, LabelledWallsDrawnWithThePanelInFreeLook) {
    hub().OnFreeLookModeInvoke();
    Frames(2);
    auto* panel = scene().FindObjectOfType<velmora::WallToolPanel>(true);
    ASSERT_NE(panel, nullptr);
    velmora::WallManager& tool = *velmora::WallManager::Instance();

    ClickOn(panel->drawToggle->gameObject());
    // An L open towards the viewer, who starts by the east wall: both walls show a labelled face.
    for (const Vector3& corner :
         {Vector3(0.0f, kFloorTop, -1.0f), Vector3(0.0f, kFloorTop, 1.0f), Vector3(2.5f, kFloorTop, 1.0f)}) {
        LookAtInRealscale(corner);
        ClickOn(panel->placeButton->gameObject());
    }
    LookAtInRealscale({2.5f, kFloorTop, -0.5f});
    Shot("08a-walls-while-drawing");
    ClickOn(panel->drawToggle->gameObject());
    ASSERT_EQ(tool.m_WallList.size(), 2u);
    LookAtInRealscale({1.0f, 1.3f, 0.3f});
    Shot("08-labelled-walls");
    // Dark label text on the light wall where each label's facing side shows.
    for (const auto& wall : tool.m_WallList) {
        const engine::TextMesh& label = *wall->m_WallMeasurementTextBack;
        SCOPED_TRACE(label.text);
        const Vector2 at = ScreenPointOf(label.transform().position());
        ASSERT_TRUE(OnScreen(at));
        int dark = 0;
        for (int dy = -15; dy <= 15; ++dy) {
            for (int dx = -40; dx <= 40; ++dx) {
                const Rgb c = Pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                dark += c.r < 90 && c.g < 90 && c.b < 90 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 20) << "no label text near " << at.x << ", " << at.y;
    }

    ClickOn(panel->clearButton->gameObject());
    Frames(2);
    Shot("09-walls-cleared");
    EXPECT_TRUE(tool.m_WallList.empty());
}

}  // namespace
}  // namespace app_test
