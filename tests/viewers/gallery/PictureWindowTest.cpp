// The picture viewers in a window, drawn with OpenGL, on each widget set: the gallery's tiles, a
// page and a pinch-zoomed page, the 360-image tiles and the sphere. Each view is saved as
// "<set>-<what>.png" in this test's build directory, read back and checked where the viewer
// stands against the picture it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/window/Window.h"
#include "tests/viewers/gallery/PictureViewerScene.h"
#include "tests/viewers/support/WindowScene.h"
#include "viewers/gallery/GalleryButtonController.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/gallery/GalleryZoom.h"
#include "viewers/panoimages/PanoImageController.h"
#include "viewers/panoimages/PanoImagesThumbnail.h"

namespace picture_test {
namespace {

using app_test::Rgb;

// A texture's colour at (u, v) from its top left corner (rows run from the top).
Rgb TexelAt(const engine::Texture& texture, float u, float v) {
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(texture.width)), 0, texture.width - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(texture.height)), 0, texture.height - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * texture.width + x) * 4;
    return {texture.pixels[i], texture.pixels[i + 1], texture.pixels[i + 2]};
}

// Close enough after scaling, filtering and the window's colour handling.
constexpr int kSameColour = 60;

class PictureWindowTest : public app_test::WindowScene<PictureViewerScene> {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        if (!IsSkipped())
            OpenOfficeInWindow();
    }

    // The centre of an image widget shows the centre of its sprite's texture, however it is fitted.
    void ExpectCentreShowsItsPicture(engine::Image& image) {
        ASSERT_NE(image.sprite, nullptr);
        const Rgb expected = TexelAt(*image.sprite->texture, 0.5f, 0.5f);
        const Rgb shown = Pixel(CentreOf(image.gameObject()));
        EXPECT_LT(shown.DistanceTo(expected), kSameColour) << shown << " where " << expected << " was drawn";
    }
};

TEST_P(PictureWindowTest, GalleryTilesAPageAndAPinchZoomedPage) {
    velmora::GalleryManager& viewer = *set().galleryManager;
    ASSERT_TRUE(OpenSection(ids::kOfficeGallery));
    ASSERT_TRUE(Settled());
    Frames(30);
    const auto tiles = viewer.galleryThumnailParent->gameObject()
                           .GetComponentsInChildren<velmora::GalleryButtonController>();
    ASSERT_EQ(tiles.size(), 4u);
    Shot("gallery-tiles");
    ExpectCentreShowsItsPicture(*tiles[0]->Image());

    ClickOn(tiles[1]->gameObject());
    Frames(40);
    Shot("gallery-page");
    SceneObject& page = *viewer.fullScreenPrefabParent->GetChild(1);
    engine::Image& picture = *page.GetChild(0)->GetComponent<engine::Image>();
    ExpectCentreShowsItsPicture(picture);
    const engine::Texture flat = image_;

    // Two fingers spread about the screen centre: the picture grows around that point.
    const Vector2 centre = ScreenCentre();
    engine::Input::FeedKey(engine::KeyCode::LeftControl, true);
    engine::Input::FeedMouseMove(centre + Vector2(40, 0));
    engine::Input::FeedMouseButton(0, true);
    Frame();
    for (int step = 1; step <= 20; ++step) {
        engine::Input::FeedMouseMove(centre + Vector2(40 + 4.0f * step, 0));
        Frame();
    }
    Frames(30);
    velmora::GalleryZoom& zoom = *viewer.galleryZoom;
    ASSERT_TRUE(zoom.mbzoomed);
    const float scale = zoom.ZoomedImage->GetChild(0)->transform().localScale().x;
    EXPECT_GT(scale, 1.5f);
    Shot("gallery-page-pinch-zoomed");
    engine::Input::FeedMouseButton(0, false);
    engine::Input::FeedKey(engine::KeyCode::LeftControl, false);
    // A point 120 pixels right of the centre now shows what stood 120 / scale pixels right of it.
    const Vector2 off = centre + Vector2(120, 0);
    const Vector2 before = centre + Vector2(120 / scale, 0);
    const engine::Texture zoomed = image_;
    image_ = flat;
    const Rgb expected = Pixel(before);
    image_ = zoomed;
    EXPECT_LT(Pixel(off).DistanceTo(expected), kSameColour)
        << Pixel(off) << " where " << expected << " stood";
    Frames(3);
}

TEST_P(PictureWindowTest, The360TilesAndTheSphere) {
    velmora::PanoImageController& viewer = *set().panoImageController;
    events.clear();
    ASSERT_TRUE(LoadSection(ids::kOfficePanoSet));
    ASSERT_TRUE(Settled());
    Frames(30);
    const auto tiles =
        viewer.PanoThumnailContent->gameObject().GetComponentsInChildren<velmora::PanoImagesThumbnail>();
    ASSERT_EQ(tiles.size(), 2u);
    Shot("pano-tiles");
    ExpectCentreShowsItsPicture(*tiles[0]->Image());

    ClickOn(tiles[1]->gameObject());
    Frames(2);
    Shot("pano-sphere");
    // Where the camera sees a direction of the sphere, the screen shows the image's texel of
    // that heading and elevation; most of a few such points match (one may fall on an edge).
    const engine::Camera& camera = *viewer.PanoMainCamera;
    int matching = 0;
    const Vector2 samples[] = {{0.5f, 0.5f}, {0.45f, 0.35f}, {0.56f, 0.4f}, {0.5f, 0.65f}, {0.42f, 0.6f}};
    for (const Vector2& uv : samples) {
        const float heading = glm::radians((uv.x - 0.5f) * 360.0f);
        const float elevation = glm::radians((0.5f - uv.y) * 180.0f);
        const engine::Vector3 direction{std::cos(elevation) * std::sin(heading), std::sin(elevation),
                                        std::cos(elevation) * std::cos(heading)};
        const engine::Vector3 at = camera.WorldToScreenPoint(direction * 5.0f);
        const Rgb expected = TexelAt(*viewer.panoTextureList[1], uv.x, uv.y);
        matching += Pixel({at.x, at.y}).DistanceTo(expected) < kSameColour;
    }
    EXPECT_GE(matching, 4);
    ASSERT_TRUE(viewer.PanoImageFullScreen->activeInHierarchy());

    // Turned by a drag, the view shows another part of the image.
    DragTo(ScreenCentre(), ScreenCentre() + Vector2(250, 0));
    Release();
    Shot("pano-sphere-turned");
    ClickOn(*Named(*viewer.PanoImageFullScreen, "CloseButton"));
    EXPECT_FALSE(viewer.image360->activeInHierarchy());
    Shot("pano-closed");
}

INSTANTIATE_TEST_SUITE_P(Sets, PictureWindowTest, ::testing::Bool(), app_test::SetName);

}  // namespace
}  // namespace picture_test
