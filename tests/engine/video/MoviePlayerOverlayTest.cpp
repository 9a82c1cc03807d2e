/*
 * Drives the full-screen movie overlay through its controls and compares the player, slider, time
 * label and picture. The movie has 20 frames of 100 ms, and 30 steps make one second, so each
 * expected position follows from the number of steps. Show counts the closed event in closedCount
 * and hands back a reference that turns false once the overlay is destroyed, which lets tests look
 * at it after closing.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/MoviePlayerOverlay.h"
#include "tests/engine/video/VideoTestSupport.h"

namespace {

using engine::MoviePlayerOverlay;
using video_test::FrameIndexOf;

constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

class MoviePlayerOverlayTest : public ::testing::Test, protected video_test::VideoScene {
protected:
    engine::Scene& scene() { return engine.scene(); }
    engine::Ref<MoviePlayerOverlay> Show(const std::string& path) {
        MoviePlayerOverlay& overlay = MoviePlayerOverlay::Show(scene(), path, kBlack);
        // The handler is added after the overlay is up, so a close raised inside the static Show
        // call would not be counted.
        overlay.closed().Add([this] { ++closedCount; });
        return &overlay;
    }

    video_test::TempFolder folder;
    // The space in the name makes the file address below need percent-encoding.
    std::string path = video_test::WriteMovie(folder.path(), "flat movie.mp4", 20).string();
    int closedCount = 0;
};

TEST_F(MoviePlayerOverlayTest, PlaysAtOnceOnTheBackgroundWithItsControls) {
    auto overlay = Show("file://" + folder.path().string() + "/flat%20movie.mp4");
    // No step has run yet, so playback must begin within Show itself.
    ASSERT_TRUE(overlay->player().IsPlaying()) << overlay->player().errorText();
    auto* background = scene().Find("MoviePlayerOverlay/Background")->GetComponent<engine::Image>();
    EXPECT_EQ(background->color, kBlack);

    // 30 steps are 1000 ms of 2000: the slider stands at 0.5 and the picture shows frame 10.
    Step(30);
    EXPECT_EQ(overlay->timeLabel()->text, "0:01 / 0:02");
    EXPECT_NEAR(overlay->seekSlider()->value(), 0.5f, 0.01f);
    EXPECT_EQ(overlay->picture()->texture, overlay->player().texture());
    EXPECT_EQ(FrameIndexOf(*overlay->picture()->texture), 10);
}

TEST_F(MoviePlayerOverlayTest, ControlsPauseSeekAndClose) {
    auto overlay = Show(path);
    Step(6);
    overlay->playButton()->onClick.Invoke();
    EXPECT_FALSE(overlay->player().IsPlaying());
    Step(6);
    // The first six steps played 200 ms; the six after the pause must add nothing.
    EXPECT_NEAR(overlay->player().GetCurrentTimeMs(), 200.0, 0.1);

    // Invoking the event stands for a user's drag: 0.75 of 2000 ms is 1500 ms, frame 15.
    overlay->seekSlider()->onValueChanged.Invoke(0.75f);
    Step();
    EXPECT_NEAR(overlay->player().GetCurrentTimeMs(), 1500.0, 0.5);
    EXPECT_EQ(FrameIndexOf(*overlay->player().texture()), 15);
    // Mirroring the position into the slider each frame does not seek again.
    Step(3);
    EXPECT_NEAR(overlay->player().GetCurrentTimeMs(), 1500.0, 0.5);

    overlay->closeButton()->onClick.Invoke();
    // The event is raised during the click, while the object itself is gone after the next step.
    EXPECT_EQ(closedCount, 1);
    Step();
    EXPECT_FALSE(overlay);
    EXPECT_EQ(scene().Find("MoviePlayerOverlay"), nullptr);
}

TEST_F(MoviePlayerOverlayTest, ClosesItselfAtTheEnd) {
    auto overlay = Show(path);
    // 70 steps are about 2333 ms, past the 2000 ms end.
    Step(70);
    EXPECT_EQ(closedCount, 1);
    EXPECT_FALSE(overlay);
}

// A file that does not play: zero duration, no division by it, the reason on screen.
TEST_F(MoviePlayerOverlayTest, UnplayableFileShowsItsErrorUntilClosed) {
    auto overlay = Show((folder.path() / "missing.mp4").string());
    Step(10);
    // A failed open must not count as reaching the end, which would close the overlay and hide the
    // error.
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->player().GetDurationMs(), 0.0);
    EXPECT_EQ(overlay->seekSlider()->value(), 0.0f);
    EXPECT_EQ(overlay->timeLabel()->text, "0:00 / 0:00");
    auto* error = scene().Find("MoviePlayerOverlay/Error")->GetComponent<engine::Text>();
    EXPECT_NE(error->text.find("missing.mp4"), std::string::npos);
    // With a zero duration a drag has nowhere to go, and it must neither fail nor close the
    // overlay.
    overlay->seekSlider()->onValueChanged.Invoke(0.5f);
    Step();
    EXPECT_EQ(closedCount, 0);
    overlay->Close();
    Step();
    EXPECT_EQ(closedCount, 1);
}

}  // namespace
