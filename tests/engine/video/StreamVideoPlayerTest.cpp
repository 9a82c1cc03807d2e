#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/StreamVideoPlayer.h"
#include "tests/engine/video/VideoTestSupport.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tools/content-service/ContentLayout.h"
#include "tools/sample-generator/SampleIds.h"

namespace {

namespace paths = velmora::sample::paths;
using engine::StreamVideoPlayer;
using velmora::testing::ContentServiceProcess;

class StreamVideoPlayerTest : public ::testing::Test, protected video_test::VideoScene {
protected:
    void SetUp() override { ASSERT_TRUE(service.Started()); }
    // The players close before the service stops, so no decoder thread reads from a closed port.
    void TearDown() override {
        for (StreamVideoPlayer* player : engine.scene().FindObjectsOfType<StreamVideoPlayer>(true))
            player->SetUrl("");
    }

    StreamVideoPlayer& MakePlayer() {
        engine::SceneObject& object = engine.scene().CreateObject("video");
        auto& player = object.AddComponent<StreamVideoPlayer>();
        player.targetImage = &object.AddComponent<engine::RawImage>();
        return player;
    }

    ContentServiceProcess service;
    std::string videoUrl = service.StorageUrl() + paths::kVideo360;
};

// The sample's video over the fixture's storage address: it opens, plays, and its pictures reach
// the target image (the frames carry their index, so the clock is seen to move).
TEST_F(StreamVideoPlayerTest, PlaysAStorageAddressIntoTheTargetImage) {
    StreamVideoPlayer& video = MakePlayer();
    ASSERT_TRUE(video.SetUrl(videoUrl)) << video.errorText();
    EXPECT_EQ(video.url(), videoUrl);
    EXPECT_TRUE(video.errorText().empty());
    video.Play();
    EXPECT_TRUE(video.IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return video_test::FrameIndexOf(*video.targetImage->texture) >= 5; }));
    EXPECT_EQ(video.targetImage->texture, video.player().texture());
    EXPECT_GT(video.targetImage->texture->width, 1);

    video.Stop();
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(video.player().GetCurrentTimeMs(), 0.0);
}

// A storage address the service does not have fails to open and says why; a new address after it
// plays again.
TEST_F(StreamVideoPlayerTest, AMissingAddressFailsAndTheNextOnePlays) {
    StreamVideoPlayer& video = MakePlayer();
    EXPECT_FALSE(video.SetUrl(service.StorageUrl() + "/no/such/video.mp4"));
    EXPECT_FALSE(video.errorText().empty());
    video.Play();
    EXPECT_FALSE(video.IsPlaying());

    ASSERT_TRUE(video.SetUrl(videoUrl)) << video.errorText();
    EXPECT_TRUE(video.errorText().empty());
}

// Anything but http and https is refused before the decoding libraries see it, even when it names
// a readable file, and a refused address closes what played before.
TEST_F(StreamVideoPlayerTest, RefusesEveryOtherScheme) {
    const std::filesystem::path file = std::filesystem::path(ContentServiceProcess::DefaultRoot()) /
                                       velmora::content::kStorageDir / (paths::kVideo360 + 1);
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string refused[] = {
        "file://" + file.string(),
        "ftp://127.0.0.1:" + std::to_string(service.Port()) + "/storage" + paths::kVideo360,
        file.string(),
        "HTTP://127.0.0.1:" + std::to_string(service.Port()) + "/storage" + paths::kVideo360,
    };
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        StreamVideoPlayer& video = MakePlayer();
        ASSERT_TRUE(video.SetUrl(videoUrl));
        EXPECT_FALSE(video.SetUrl(address));
        EXPECT_TRUE(video.url().empty());
        EXPECT_NE(video.errorText().find("only http and https"), std::string::npos);
        EXPECT_FALSE(video.player().player().IsOpen());
        video.Play();
        EXPECT_FALSE(video.IsPlaying());
    }
}

}  // namespace
