/*
 * Draws video through a real window and OpenGL, then checks the pixels read back. The fixture
 * builds on VideoScene, so the tests step the engine by fixed times and know which movie frame is
 * due. Shot renders the scene once, saves a screenshot and returns the picture; At and Crop pick
 * pixels or a rectangle from it for comparison. Without a display the tests are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/MoviePlayerOverlay.h"
#include "engine/window/GLRenderBackend.h"
#include "engine/window/Window.h"
#include "tests/engine/video/VideoTestSupport.h"
#include "tools/sample-generator/SampleMovie.h"

// The GL driver keeps blocks for the life of the process (see the window tests).
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace {

namespace movie = velmora::sample::movie;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr engine::Color kBackground{0.1f, 0.15f, 0.35f, 1.0f};

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Texture& image, int x, int yFromTop) {
    // Four bytes a pixel, rows from the top. In a picture 1280 wide, x 40 and row 300 give (300 *
    // 1280 + 40) * 4 = 1536160. The position must lie inside the picture.
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * image.width + x) * 4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

void ExpectNear(Rgb actual, Rgb expected, int tolerance, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// The part of the screenshot inside the rectangle (from the top left), as its own picture.
std::vector<std::uint8_t> Crop(const engine::Texture& image, int x, int y, int width, int height) {
    std::vector<std::uint8_t> out;
    for (int row = y; row < y + height; ++row) {
        // Rows are copied one by one, because the screenshot's row is longer than the rectangle's.
        // The rectangle must lie inside the picture.
        const auto* begin = image.pixels.data() + (static_cast<std::size_t>(row) * image.width + x) * 4;
        out.insert(out.end(), begin, begin + static_cast<std::ptrdiff_t>(width) * 4);
    }
    return out;
}

// The real window and OpenGL renderer over a recorded scene; screenshots go to the build folder.
class VideoWindowTest : public ::testing::Test, protected video_test::VideoScene {
protected:
    void SetUp() override {
        if (!engine::Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run to draw with OpenGL";
        std::string error;
        window_ = engine::Window::Open({"video test", kScreenWidth, kScreenHeight, true}, error);
        ASSERT_NE(window_, nullptr) << error;
        // The swap callback reaches the window through this fixture, so window_ must stay open as
        // long as the backend may draw.
        auto backend = engine::GLRenderBackend::Create([this] { window_->SwapBuffers(); }, error);
        ASSERT_NE(backend, nullptr) << error;
        graphics_ = std::make_unique<engine::Graphics>(std::move(backend));
    }
    void TearDown() override {
        // Graphics goes first: its backend draws into the window and swaps its buffers. Both
        // resets do nothing after a skipped SetUp.
        graphics_.reset();
        window_.reset();
        engine::Device::Reset();
    }

    engine::Texture Shot(const std::string& name) {
        engine::Canvas::UpdateAll(engine.scene());
        graphics_->RenderFrame(engine.scene());
        engine::Texture image;
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(graphics_->backend().ReadPixels(image, error)) << error;
        EXPECT_TRUE(graphics_->SaveScreenshot(std::filesystem::path(VIDEO_TEST_OUTPUT_DIR) / name, error))
            << error;
        return image;
    }

    video_test::TempFolder folder;
    // Needs folder, which is declared above it and so exists already. 20 frames at 10 a second
    // make a movie of 2 seconds.
    std::string path = video_test::WriteMovie(folder.path(), "movie.mp4", 20).string();
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Graphics> graphics_;
};

TEST_F(VideoWindowTest, OverlayShowsTheFrameOfItsTimeOnTheBackground) {
    auto& overlay = engine::MoviePlayerOverlay::Show(engine.scene(), path, kBackground);
    struct Moment {
        int frames;  // of 1/30 s after the start
        int index;
        const char* file;
    };
    // The steps add up: 15 frames reach 0.5 s, which is movie frame 5, and 30 more reach 1.5 s,
    // which is frame 15.
    for (const Moment moment :
         {Moment{15, 5, "video-overlay-0.5s.png"}, Moment{30, 15, "video-overlay-1.5s.png"}}) {
        Step(moment.frames);
        const engine::Texture image = Shot(moment.file);
        ASSERT_EQ(image.width, kScreenWidth);
        // The 160 by 96 picture fills the height above the 72-unit control bar: 1080 by 648,
        // centred, with the background on both sides.
        const int pictureWidth = 1080;
        // 720 - 72 = 648 high, and 648 * 160 / 96 = 1080 wide, which leaves 100 pixels on each
        // side. The samples 40 pixels from the edges therefore fall on the background.
        const int pictureHeight = kScreenHeight - 72;
        const int left = (kScreenWidth - pictureWidth) / 2;
        // kBackground in bytes: 0.1, 0.15 and 0.35 times 255 round to 26, 38 and 89.
        ExpectNear(At(image, 40, 300), {26, 38, 89}, 3, "background left of the picture");
        ExpectNear(At(image, kScreenWidth - 40, 300), {26, 38, 89}, 3, "background right of the picture");
        const auto picture = Crop(image, left, 0, pictureWidth, pictureHeight);
        EXPECT_EQ(movie::ReadFrameIndex(picture.data(), pictureWidth, pictureHeight), moment.index)
            << moment.file;
        const Rgb bar = At(image, 640, kScreenHeight - 10);
        EXPECT_LT(bar.r + bar.g + bar.b, 3 * 90) << "the control bar darkens the bottom";
        EXPECT_EQ(overlay.timeLabel()->text, moment.index < 10 ? "0:00 / 0:02" : "0:01 / 0:02");
    }
}

TEST_F(VideoWindowTest, SphereShowsTheFrameAroundTheViewer) {
    auto& camera = engine.scene().CreateObject("camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    auto& sphere = engine.scene().CreateObject("updateStereoMaterial");
    auto& renderer = sphere.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::CreateInsideOutSphere(10.0f));
    auto material = std::make_shared<engine::Material>();
    material->shader = "Unlit/Texture";
    renderer.materials.push_back(material);
    auto& apply = sphere.AddComponent<engine::ApplyToMesh>();
    auto& player = *engine.scene()
                        .Instantiate(engine::MediaPlayer::Template("mplayer"))
                        .GetComponent<engine::MediaPlayer>();
    apply.SetPlayer(&player);
    ASSERT_TRUE(player.SetMediaPath(path));
    // 800 ms plus three steps of 1/30 s is 900 ms, which at 10 frames a second is the frame 9
    // expected below.
    player.Seek(800);
    player.Play();
    Step(3);
    const engine::Texture image = Shot("video-360-sphere.png");
    // Straight ahead is the middle of the equirectangular frame.
    const engine::Texture& frame = *player.texture();
    // The expected colour comes from the player's own texture, so the check covers the sphere's
    // mapping and not the decoder's colours.
    const Rgb middle = At(frame, frame.width / 2, frame.height / 2);
    ExpectNear(At(image, kScreenWidth / 2, kScreenHeight / 2), middle, 12, "straight ahead");
    EXPECT_EQ(video_test::FrameIndexOf(frame), 9);
}

}  // namespace
