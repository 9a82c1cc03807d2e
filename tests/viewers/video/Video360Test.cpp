#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content_loading/project/LoadManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/viewers/video/ViewerAppScene.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/project/DesignController.h"
#include "viewers/video/Video360Controller.h"
#include "viewers/video/VideoFailureLine.h"
#include "viewers/video/VideoMenuController.h"

namespace viewer_test {
namespace {

using velmora::Video360Controller;
using velmora::VideoMenuController;
using Events = std::vector<std::string>;

class Video360 : public ViewerAppScene {
protected:
    void SetUp() override { OpenWith({}); }
    void OpenWith(const std::string& serviceBase) {
        OpenOfficeSignedIn(false, true, serviceBase);
        ASSERT_TRUE(LoadSection(ids::kOfficeVideos360));
        ASSERT_TRUE(StepUntil([&] { return Tile() && Tile()->thumbnailImage->texture; }));
        Frames(30);  // the section panel slides away
    }
    velmora::DesignController& design() { return *velmora::DesignController::Instance(); }
    std::vector<Video360Controller*> Tiles() {
        return design().video360Root->gameObject().GetComponentsInChildren<Video360Controller>();
    }
    Video360Controller* Tile() {
        const std::vector<Video360Controller*> tiles = Tiles();
        return tiles.empty() ? nullptr : tiles.front();
    }
    engine::MediaPlayer* Copy() {
        return design().MediaPlayerContainer
                   ? design().MediaPlayerContainer->GetComponent<engine::MediaPlayer>()
                   : nullptr;
    }
    VideoMenuController& Menu() {
        return *set().gameObject().GetComponentInChildren<VideoMenuController>(true);
    }
    SceneObject& Stage() { return *state().playspaceManager->SharedCollection; }
    SceneObject& Rig() { return *design().CameraManagerReference; }
    bool PlayTile() {
        events.clear();
        Frame();  // the layout places a tile made this frame
        ClickOn(Tile()->gameObject());
        const bool playing = StepUntil([&] { return Copy() && Copy()->IsPlaying(); });
        Frame();  // the view follows the copy from the next frame
        return playing;
    }
    void CloseWithTheControl() {
        ClickOn(*Named(Menu().gameObject(), "CloseButton"));
        Frames(2);
    }
    // The view is gone and the project view is back as it was before the play.
    void ExpectTheStageBack() {
        EXPECT_EQ(Copy(), nullptr);
        EXPECT_TRUE(Stage().activeSelf());
        EXPECT_TRUE(Rig().activeSelf());
        EXPECT_FALSE(design().Video360Panel->activeSelf());
        EXPECT_FALSE(Menu().gameObject().activeInHierarchy());
        EXPECT_TRUE(set().mainPanel->activeSelf());
        EXPECT_TRUE(set().coachMarksController->gameObject().activeSelf());
    }
};

// The reply rebuilds the list: opened again, the section shows each record once.
TEST_F(Video360, ReopeningTheSectionShowsEachVideoOnce) {
    const std::size_t tiles = Tiles().size();
    ASSERT_GT(tiles, 0u);
    for (int reopening = 0; reopening < 2; ++reopening) {
        events.clear();
        ASSERT_TRUE(LoadSection(ids::kOfficeVideos360));
        ASSERT_TRUE(StepUntil([&] { return !events.empty() && events.back() == "OnDownloadComplete"; }));
        Frame();  // the replaced tiles go at the end of the frame
        EXPECT_EQ(Tiles().size(), tiles);
        EXPECT_EQ(design().video360Root->gameObject().childCount(), tiles);
    }
}

// A project view that goes while the video plays takes the video with it.
TEST_F(Video360, AVideoStillPlayingEndsWithTheProjectView) {
    struct WayOut {
        const char* what;
        void (*leave)(velmora::DesignController& design, velmora::LoadManager& loader);
    };
    const WayOut ways[] = {
        {"the side menu's lists are reset",
         [](velmora::DesignController& design, velmora::LoadManager&) { design.ResetUI(); }},
        {"the project unloads",
         [](velmora::DesignController&, velmora::LoadManager& loader) { loader.UnloadProject(true); }},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.what);
        if (!Tile()) {  // the reset took the list
            ASSERT_TRUE(LoadSection(ids::kOfficeVideos360));
            ASSERT_TRUE(StepUntil([&] { return Tile() != nullptr; }));
        }
        ASSERT_TRUE(PlayTile());
        way.leave(design(), *state().loadManager);
        Frames(2);
        ExpectTheStageBack();
    }
}

// The project view's hints would stand over the video: the one showing is dismissed, and one
// asked for while the video plays stays out of sight until the video ends.
TEST_F(Video360, NoHintStandsOverThePlayingVideo) {
    velmora::CoachMarksController& hints = *set().coachMarksController;
    std::vector<const velmora::CoachMark*> repeatable;
    for (const velmora::CoachMark& mark : hints.coachMarkList) {
        if (mark.canPlayAgain)
            repeatable.push_back(&mark);
    }
    ASSERT_GE(repeatable.size(), 2u);
    SceneObject& shown = *repeatable[0]->coachMarkScreen;
    SceneObject& asked = *repeatable[1]->coachMarkScreen;
    hints.GoToCoachMark(&shown, false);
    ASSERT_TRUE(shown.activeInHierarchy());

    ASSERT_TRUE(PlayTile());
    EXPECT_FALSE(shown.activeInHierarchy());
    hints.ShowCoachMark(repeatable[1]->coachMarkType, 0.0f);
    Frames(3);
    EXPECT_FALSE(asked.activeInHierarchy());

    CloseWithTheControl();
    ExpectTheStageBack();
    EXPECT_FALSE(shown.activeInHierarchy());  // dismissed, not put off
}

TEST_F(Video360, APlayPutsTheVideoOnTheSphereAndTheCloseControlBringsTheStageBack) {
    const std::size_t completes = std::count(events.begin(), events.end(), "OnDownloadComplete");
    EXPECT_EQ(completes, 1u);  // the section's own: the thumbnail raised none

    const engine::Ref<Video360Controller> tile(Tile());  // the list goes out of sight while it plays
    ASSERT_TRUE(PlayTile());
    EXPECT_EQ(events, (Events{"OnDownloadStart(request)", "OnDownloadComplete"}));
    EXPECT_FALSE(Stage().activeSelf());
    EXPECT_FALSE(Rig().activeSelf());
    EXPECT_TRUE(design().updateStereoMaterial->activeInHierarchy());
    EXPECT_EQ(design().updateStereoMaterial->GetComponent<engine::ApplyToMesh>()->player(), Copy());
    EXPECT_EQ(design().MediaPlayerContainer->parent(), design().mplayerRoot.Get());
    EXPECT_TRUE(Menu().gameObject().activeInHierarchy());
    EXPECT_FALSE(set().mainPanel->activeSelf());  // the project view would cover it
    EXPECT_FALSE(LoadingShown());

    // A second play while a copy plays does nothing.
    SceneObject* first = design().MediaPlayerContainer.Get();
    ASSERT_TRUE(tile);
    tile->OnPlayButtonClick();
    Frames(2);
    EXPECT_EQ(design().MediaPlayerContainer.Get(), first);

    CloseWithTheControl();
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_TRUE(Stage().activeSelf());
    EXPECT_TRUE(Rig().activeSelf());
    EXPECT_FALSE(Menu().gameObject().activeInHierarchy());
    EXPECT_TRUE(set().mainPanel->activeSelf());
    EXPECT_FALSE(design().Video360Panel->activeSelf());  // the close takes the 360 panel away

    // Opened again, the file is on the device: no transfer, and the panel is closed anyway.
    ASSERT_TRUE(LoadSection(ids::kOfficeVideos360));
    ASSERT_TRUE(StepUntil([&] { return Tile() != nullptr; }));
    ASSERT_TRUE(PlayTile());
    EXPECT_EQ(events, (Events{"OnDownloadComplete"}));
    CloseWithTheControl();
}

TEST_F(Video360, JumpsFollowTheVideosLengthAndThePlayerKeepsThemInsideIt) {
    ASSERT_TRUE(PlayTile());
    Frames(30);
    VideoMenuController& menu = Menu();
    const float duration = menu.TotalDuration;
    ASSERT_GT(duration, 30000.0f);  // the sample's 360 video runs past half a minute
    const float step = VideoMenuController::JumpStep(duration);

    menu.OnVideoRewind();  // within the first step: asks for a negative time
    EXPECT_LT(menu.currentTime, 0.0f);
    Frame();
    EXPECT_LT(Copy()->GetCurrentTimeMs(), 100.0);

    const float before = menu.currentTime;
    menu.OnVideoForward();
    EXPECT_FLOAT_EQ(menu.currentTime, std::max(before, 0.0f) + step);
    Frame();
    EXPECT_NEAR(Copy()->GetCurrentTimeMs(), menu.currentTime, 100.0);
    EXPECT_NEAR(menu.videoPlayerSlider->value(), menu.currentTime / duration, 0.01);
}

// The controls hide at the sixth quiet tick after the last touch, and pointer movement alone
// brings them back.
TEST_F(Video360, TheControlsHideAfterSixQuietSecondsAndComeBackWhenThePointerMoves) {
    ASSERT_TRUE(PlayTile());
    VideoMenuController& menu = Menu();
    SceneObject& controls = *menu.VideoMenuControlPanel;
    Frames(2);
    EXPECT_TRUE(controls.activeSelf());  // the pointer has moved since the view opened
    Frames(60 * 5);
    EXPECT_TRUE(controls.activeSelf());
    Frames(60 * 2);
    EXPECT_FALSE(controls.activeSelf());
    EXPECT_EQ(menu.playButtonContainer->sprite, menu.playVideoSprite);

    engine::Input::FeedMouseMove({300, 300});
    Frames(2);
    EXPECT_TRUE(controls.activeSelf());
    Frames(60 * 8);  // no touch since: the quiet count has passed five and they stay
    EXPECT_TRUE(controls.activeSelf());
}

// Offline, the cached video plays again; a record never fetched keeps its tile without a picture
// and its play ends at the not-cached notice.
TEST_F(Video360, OfflineTheCachedVideoPlaysAndAnUncachedOneEndsAtTheNotCachedNotice) {
    ASSERT_TRUE(PlayTile());
    CloseWithTheControl();
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(LoadSection(ids::kOfficeVideos360));
    ASSERT_TRUE(StepUntil([&] { return Tile() && Tile()->thumbnailImage->texture; }));
    ASSERT_TRUE(PlayTile());
    EXPECT_EQ(events, (Events{"OnDownloadComplete"}));
    CloseWithTheControl();

    ASSERT_TRUE(LoadSection(ids::kOfficeVideos360));
    ASSERT_TRUE(StepUntil([&] { return Tile() != nullptr; }));
    velmora::Video360AssetData unseen = Tile()->video360Assetdata;
    unseen.UpdatedOn = "2027-01-01T00:00:00";
    events.clear();
    design().InstantiateVideo360Buttons(unseen);
    EXPECT_EQ(events, (Events{"OnContentUnavailable"}));
    Video360Controller* added =
        design().video360Root->gameObject().GetComponentsInChildren<Video360Controller>().back();
    EXPECT_EQ(added->video360Assetdata.UpdatedOn, unseen.UpdatedOn);
    EXPECT_FALSE(added->thumbnailImage->texture);
    events.clear();
    added->OnPlayButtonClick();
    Frames(2);
    EXPECT_EQ(events, (Events{"OnContentUnavailable"}));
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FALSE(LoadingShown());
}

// Every video file is answered with an error: the panel ends, the 360 list says so and the stage
// stays as it was.
class Video360BrokenTransfer : public Video360 {
protected:
    void SetUp() override {
        ASSERT_TRUE(faulty_.Started()) << faulty_.Error();
        OpenWith(faulty_.BaseUrl());
    }
    velmora::testing::ContentServiceProcess faulty_{{"--fail", ".*\\.mp4"}};
};

TEST_F(Video360BrokenTransfer, EndsThePanelAndSaysSoUnderTheTile) {
    events.clear();
    ClickOn(Tile()->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !events.empty() && !LoadingShown(); }));
    Frames(2);
    EXPECT_EQ(events, (Events{"OnDownloadStart(request)", "OnDownloadComplete"}));
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_TRUE(Stage().activeSelf());
    EXPECT_TRUE(Rig().activeSelf());
    const auto* line = design().Video360Panel->GetComponentInChildren<velmora::VideoFailureLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->line->text, Video360Controller::kTransferFailed);
    EXPECT_TRUE(line->line->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace viewer_test
