#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/render/ImageDecoder.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/MoviePlayerOverlay.h"
#include "engine/window/Window.h"
#include "tests/viewers/support/WindowScene.h"
#include "tests/viewers/video/ViewerAppScene.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/project/DesignController.h"
#include "viewers/contacts/ContactController.h"
#include "viewers/panoimages/PanoDragLook.h"
#include "viewers/video/Video360Controller.h"
#include "viewers/video/VideoButtonController.h"
#include "viewers/video/VideoMenuController.h"

namespace viewer_test {
namespace {

using app_test::Rgb;
using engine::Vector2;

constexpr int kSlideFrames = 30;

// The road to the contacts, the videos and the 360 video in a window, on each widget set: each
// view is saved as "<set>-<what>.png" in the test's build directory, read back and checked where
// the viewer stands.
class ViewerWindowTest : public app_test::WindowScene<ViewerAppScene> {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        if (!IsSkipped())
            OpenOfficeInWindow();
    }

    // The screen rectangle's point at (u, v) of its width and height from its lower left corner.
    static Vector2 PointIn(SceneObject& element, float u, float v) {
        const auto corners = engine::RectTransform::Of(element).GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * u,
                corners[0].y + (corners[2].y - corners[0].y) * v};
    }
};

TEST_P(ViewerWindowTest, ContactsVideosAndThe360Video) {
    // ---- Contacts: four cards, each with its own picture but the front desk's.
    ASSERT_TRUE(OpenSection(ids::kOfficeContacts));
    ASSERT_TRUE(StepUntil([&] {
        return panel().contactButtonList.size() == 4 &&
               panel().contactButtonList[3]->numberofThumbnail == 1 &&
               panel().contactButtonList[0]->numberofThumbnail == 1;
    }));
    Frames(kSlideFrames);
    ASSERT_NO_FATAL_FAILURE(Shot("contacts"));
    {
        velmora::ContactController& ada = *panel().contactButtonList[0];
        const Rgb card = Pixel(PointIn(ada.gameObject(), 0.995f, 0.5f));
        const Rgb picture = Pixel(PointIn(ada.MultiContactThumbnail->gameObject(), 0.5f, 0.3f));
        EXPECT_GT(picture.DistanceTo(card), 40) << picture << " on " << card;
        // The name is drawn: some pixel of its line is far from the card's face.
        int inked = 0;
        for (float u = 0.0f; u < 0.5f; u += 0.01f)
            inked += Pixel(PointIn(ada.ContactName->gameObject(), u, 0.5f)).DistanceTo(card) > 120 ? 1 : 0;
        EXPECT_GT(inked, 0);
    }

    // ---- Videos: two tiles with their thumbnails.
    ASSERT_TRUE(OpenSection(ids::kOfficeVideos));
    ASSERT_TRUE(StepUntil([&] {
        const auto tiles =
            panel().videoRoot->gameObject().GetComponentsInChildren<velmora::VideoButtonController>();
        return tiles.size() == 2 && tiles[0]->thumbnailImage->sprite && tiles[1]->thumbnailImage->sprite;
    }));
    Frames(kSlideFrames);
    ASSERT_NO_FATAL_FAILURE(Shot("video-tiles"));
    auto tiles = panel().videoRoot->gameObject().GetComponentsInChildren<velmora::VideoButtonController>();
    {
        SceneObject& picture = tiles[0]->thumbnailImage->gameObject();
        const Rgb face = Pixel(PointIn(tiles[0]->gameObject(), 0.5f, 0.02f));
        EXPECT_GT(Pixel(PointIn(picture, 0.15f, 0.5f)).DistanceTo(face), 30);
    }

    // ---- The movie player at two times: its picture changes.
    ClickOn(tiles[0]->gameObject());
    ASSERT_TRUE(
        StepUntil([&] { return scene().FindObjectOfType<engine::MoviePlayerOverlay>() != nullptr; }, 20));
    auto* movie = scene().FindObjectOfType<engine::MoviePlayerOverlay>();
    ASSERT_TRUE(FramesUntil([&] { return movie->player().GetCurrentTimeMs() >= 300.0; }, 120));
    ASSERT_NO_FATAL_FAILURE(Shot("video-player-early"));
    const engine::Texture early = image_;
    const Vector2 centre = PointIn(movie->picture()->gameObject(), 0.5f, 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return movie->player().GetCurrentTimeMs() >= 1500.0; }, 240));
    ASSERT_NO_FATAL_FAILURE(Shot("video-player-later"));
    long changed = 0;
    for (std::size_t i = 0; i < image_.pixels.size(); i += 4)
        changed += std::abs(image_.pixels[i] - early.pixels[i]) > 40 ? 1 : 0;
    EXPECT_GT(changed, 100);  // later frames show other pictures
    EXPECT_LT(Pixel(centre).DistanceTo({0, 0, 0}) + 1, 766);
    movie->Close();
    Frames(3);

    // ---- The 360 video with its controls.
    ASSERT_TRUE(LoadSection(ids::kOfficeVideos360));
    velmora::DesignController& design = *velmora::DesignController::Instance();
    ASSERT_TRUE(StepUntil([&] {
        const auto list =
            design.video360Root->gameObject().GetComponentsInChildren<velmora::Video360Controller>();
        return !list.empty() && list[0]->thumbnailImage->texture;
    }));
    Frames(kSlideFrames);
    ASSERT_NO_FATAL_FAILURE(Shot("video360-tiles"));
    auto* tile = design.video360Root->gameObject().GetComponentInChildren<velmora::Video360Controller>();
    {
        // The side menu's list is one tile wide on both sets.
        const auto cell = engine::RectTransform::Of(tile->gameObject()).GetWorldCorners();
        const auto list = engine::RectTransform::Of(design.video360Root->gameObject()).GetWorldCorners();
        EXPECT_GT(cell[2].x - cell[0].x, (list[2].x - list[0].x) * 0.8f);
    }
    ClickOn(tile->gameObject());
    ASSERT_TRUE(StepUntil([&] { return design.MediaPlayerContainer != nullptr; }, 20));
    Frames(30);
    ASSERT_NO_FATAL_FAILURE(Shot("video360-playing"));
    auto& menu = *set().gameObject().GetComponentInChildren<velmora::VideoMenuController>();
    ASSERT_TRUE(menu.VideoMenuControlPanel->activeInHierarchy());
    EXPECT_FALSE(set().coachMarksController->gameObject().activeInHierarchy());  // no hint over it
    const Rgb sky = Pixel({static_cast<float>(image_.width) / 2, static_cast<float>(image_.height) / 2});
    EXPECT_GT(sky.DistanceTo({0, 0, 0}), 30) << "the sphere shows the video, not the camera's black";
    const Rgb bar = Pixel(PointIn(*menu.VideoMenuControlPanel, 0.98f, 0.5f));
    EXPECT_LT(bar.r + bar.g + bar.b, sky.r + sky.g + sky.b + 60);
    // A drag turns the view: the centre shows another part of the video.
    DragTo({static_cast<float>(image_.width) / 2, static_cast<float>(image_.height) / 2},
           {static_cast<float>(image_.width) / 2 + 200, static_cast<float>(image_.height) / 2});
    Release();
    ASSERT_NO_FATAL_FAILURE(Shot("video360-turned"));
    EXPECT_NE(design.updateStereoMaterial->GetComponentInChildren<velmora::PanoDragLook>()->heading, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sets, ViewerWindowTest, ::testing::Bool(), app_test::SetName);

}  // namespace
}  // namespace viewer_test
