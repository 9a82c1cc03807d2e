/*
 * Opens the generated sample videos and checks their length, sound and a frame near the end. Each
 * SampleVideo is one run of the same test, and the frame index drawn in the picture proves that
 * the seek landed where the clock says.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/video/MediaPlayer.h"
#include "tests/engine/video/VideoTestSupport.h"
#include "tools/content-service/ContentLayout.h"
#include "tools/sample-generator/SampleIds.h"

namespace {

namespace paths = velmora::sample::paths;
namespace content = velmora::content;
using video_test::FrameIndexOf;

const std::filesystem::path kSample = VELMORA_SAMPLE_DIR;

struct SampleVideo {
    const char* name;
    // The path on disk and, below it, the expected length, which the player must match within 1
    // ms.
    std::filesystem::path file;
    double durationMs;
};

class SampleVideoTest : public ::testing::TestWithParam<SampleVideo>, protected video_test::VideoScene {};

// The generated videos open with sound, carry their frame index, and the 360 one runs past 30 s.
TEST_P(SampleVideoTest, PlaysWithSoundAndIndexedFrames) {
    const SampleVideo& video = GetParam();
    auto& player = engine.scene().CreateObject("player").AddComponent<engine::MediaPlayer>();
    ASSERT_TRUE(player.SetMediaPath(video.file.string())) << player.errorText();
    EXPECT_NEAR(player.GetDurationMs(), video.durationMs, 1.0);
    EXPECT_TRUE(player.player().HasAudio());
    // 1500 ms before the end: 33500 ms gives frame 335 for the 35 s video, 500 ms gives frame 5
    // for the 2 s one.
    const double near = video.durationMs - 1500.0;
    player.SeekFast(near);
    // The seek moves the position; a step is needed before the texture is read.
    Step();
    EXPECT_EQ(FrameIndexOf(*player.texture()), static_cast<int>(near / 100.0));
}

// Adding 1 skips the leading slash of the address, since joining an absolute path would discard
// kSample. The names become test name suffixes, so they must be unique and use letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Videos, SampleVideoTest,
    ::testing::Values(
        SampleVideo{"Video360", kSample / content::kStorageDir / (paths::kVideo360 + 1), 35000.0},
        SampleVideo{"OfficeWalkthrough", kSample / content::kImagesDir / "projects/1/videos/walkthrough.mp4",
                    2000.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
