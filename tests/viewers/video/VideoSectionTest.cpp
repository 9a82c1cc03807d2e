#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/video/MediaPlayer.h"
#include "engine/video/MoviePlayerOverlay.h"
#include "tests/viewers/video/ViewerAppScene.h"
#include "viewers/video/VideoButtonController.h"
#include "viewers/video/VideoFailureLine.h"

namespace viewer_test {
namespace {

using velmora::VideoButtonController;
using Events = std::vector<std::string>;

class VideoSection : public ViewerAppScene {
protected:
    // The office's video section, open with both tiles made.
    void OpenVideos(const std::string& serviceBase = {}) {
        OpenOfficeSignedIn(false, true, serviceBase);
        ASSERT_TRUE(OpenSection(ids::kOfficeVideos));
        ASSERT_TRUE(
            StepUntil([&] { return panel().videoPanel->activeInHierarchy() && Tiles().size() == 2; }));
        Frames(30);  // the section panel slides away from over the tiles
    }
    std::vector<VideoButtonController*> Tiles() {
        return panel().videoRoot->gameObject().GetComponentsInChildren<VideoButtonController>();
    }
    bool Pictured() {
        const std::vector<VideoButtonController*> tiles = Tiles();
        return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(), [](VideoButtonController* tile) {
            return tile->thumbnailImage->sprite != nullptr;
        });
    }
    engine::MoviePlayerOverlay* Player() { return scene().FindObjectOfType<engine::MoviePlayerOverlay>(); }
    // Plays the tile and waits until the movie player stands or the loading panel has gone.
    void Play(std::size_t tile) {
        events.clear();
        ClickOn(Tiles()[tile]->gameObject());
        StepUntil([&] { return Player() || (!LoadingShown() && !events.empty()); });
        Frames(2);
    }
    void ClosePlayer() {
        Player()->Close();
        Frames(2);
        ASSERT_EQ(Player(), nullptr);
    }
    velmora::VideoFailureLine& FailureLine() {
        return *panel().videoPanel->GetComponentInChildren<velmora::VideoFailureLine>(true);
    }
};

TEST_F(VideoSection, ATilePlaysItsVideoInTheMoviePlayerFirstDownloadedThenFromTheCache) {
    OpenVideos();
    ASSERT_TRUE(StepUntil([&] { return Pictured(); }));
    Play(0);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(events, (Events{"OnDownloadStart()", "OnDownloadStart(request)", "OnDownloadComplete"}));
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Player()->player().IsPlaying());
    EXPECT_EQ(Player()->player().errorText(), "");
    EXPECT_GT(Player()->player().GetDurationMs(), 0.0);

    // While the player is open another play does nothing.
    events.clear();
    Tiles()[1]->OnPlayButtonClick();
    Frames(3);
    EXPECT_TRUE(events.empty());
    ClosePlayer();

    Play(0);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(events, (Events{"OnDownloadStart()", "OnDownloadComplete"}));  // no transfer this time
    ClosePlayer();
}

TEST_F(VideoSection, OfflineTheCachedVideoPlaysAndAnUncachedOneEndsThePanel) {
    OpenVideos();
    ASSERT_TRUE(StepUntil([&] { return Pictured(); }));
    Play(0);
    ASSERT_NE(Player(), nullptr);
    ClosePlayer();

    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(OpenSection(ids::kOfficeVideos));
    ASSERT_TRUE(StepUntil([&] { return Tiles().size() == 2 && Pictured(); }));
    Frames(30);
    Play(0);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(events, (Events{"OnDownloadStart()", "OnDownloadComplete"}));
    ClosePlayer();

    Play(1);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(events, (Events{"OnDownloadStart()", "OnContentUnavailable"}));
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(set().notCachedPanel->activeInHierarchy());
}

// Offline, a tile whose thumbnail is not on the device is reported and goes; the others stay.
TEST_F(VideoSection, OfflineATileWithAnUncachedThumbnailGoes) {
    OpenVideos();
    ASSERT_TRUE(StepUntil([&] { return Pictured(); }));
    std::vector<velmora::VideoAssetdata> records;
    for (VideoButtonController* tile : Tiles())
        records.push_back(tile->videoAssetdata);
    records[1].UpdatedOn = "2027-01-01T00:00:00";
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    events.clear();
    panel().InstantiateVideoUI(records);
    Frame();
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->videoAssetdata.SectionObjectID, records[0].SectionObjectID);
    EXPECT_NE(Tiles()[0]->thumbnailImage->sprite, nullptr);  // served during its creation
    EXPECT_EQ(events, (Events{"OnContentUnavailable"}));
}

// A video transfer that breaks (an error status, a body cut short) ends the panel, writes the
// failure under the tiles, which stay shown, and leaves nothing in the cache: the next play
// downloads again.
class BrokenVideoTransfer : public VideoSection,
                            public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BrokenVideoTransfer, EndsThePanelAndSaysSoUnderTheTiles) {
    velmora::testing::ContentServiceProcess faulty(GetParam());
    ASSERT_TRUE(faulty.Started()) << faulty.Error();
    OpenVideos(faulty.BaseUrl());
    ASSERT_TRUE(StepUntil([&] { return Pictured(); }));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Play(0);
        ASSERT_TRUE(StepUntil([&] { return !LoadingShown(); }));
        EXPECT_EQ(Player(), nullptr);
        EXPECT_EQ(events, (Events{"OnDownloadStart()", "OnDownloadStart(request)", "OnDownloadComplete"}));
        EXPECT_TRUE(panel().videoPanel->activeInHierarchy());
        EXPECT_TRUE(FailureLine().line->gameObject().activeInHierarchy());
        EXPECT_EQ(FailureLine().line->text, VideoButtonController::kTransferFailed);
        EXPECT_EQ(Tiles().size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenVideoTransfer,
                         ::testing::Values(std::vector<std::string>{"--fail", ".*\\.mp4"},
                                           std::vector<std::string>{"--drop-after-bytes", "50000"}),
                         [](const auto& info) { return info.index == 0 ? "ErrorStatus" : "CutBody"; });

// The device loses the network during the transfer: the no-internet panel says so instead.
TEST_F(VideoSection, ATransferBrokenByTheLostNetworkShowsTheNoInternetPanel) {
    velmora::testing::ContentServiceProcess faulty({"--fail", ".*\\.mp4", "--slow-ms", "300"});
    ASSERT_TRUE(faulty.Started()) << faulty.Error();
    OpenVideos(faulty.BaseUrl());
    ASSERT_TRUE(StepUntil([&] { return Pictured(); }, 20));
    events.clear();
    ClickOn(Tiles()[0]->gameObject());
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 2; }));  // the transfer has started
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(StepUntil([&] { return !LoadingShown(); }));
    EXPECT_EQ(events.back(), "OnInternetUnavailable");
    EXPECT_TRUE(set().noInternetPanel->activeInHierarchy());
    EXPECT_FALSE(FailureLine().line->gameObject().activeInHierarchy());
}

// The loading panel's cancel stops the transfer; the tile then reports nothing more.
TEST_F(VideoSection, ATransferCancelledOnTheLoadingPanelEndsQuietly) {
    velmora::testing::ContentServiceProcess slow({"--bandwidth", "20000"});
    ASSERT_TRUE(slow.Started()) << slow.Error();
    OpenVideos(slow.BaseUrl());
    ASSERT_TRUE(StepUntil([&] { return Pictured(); }, 20));
    events.clear();
    ClickOn(Tiles()[0]->gameObject());
    ASSERT_TRUE(StepUntil([&] { return set().cancelDownloadButton->gameObject().activeInHierarchy(); }));
    Click(*set().cancelDownloadButton);
    Frames(10);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(events, (Events{"OnDownloadStart()", "OnDownloadStart(request)", "OnDownloadCancel"}));
    EXPECT_FALSE(FailureLine().line->gameObject().activeSelf());
    EXPECT_FALSE(VideoButtonController::TransferRunning());
}

// A thumbnail the service cannot give keeps its tile, with the plain picture face.
TEST_F(VideoSection, AFailedThumbnailKeepsItsTile) {
    velmora::testing::ContentServiceProcess failing({"--fail", ".*videos/.*\\.jpg"});
    ASSERT_TRUE(failing.Started()) << failing.Error();
    OpenVideos(failing.BaseUrl());
    Frames(60);
    ASSERT_EQ(Tiles().size(), 2u);
    for (VideoButtonController* tile : Tiles())
        EXPECT_EQ(tile->thumbnailImage->sprite, nullptr);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "OnContentUnavailable") == events.end());
}

}  // namespace
}  // namespace viewer_test
