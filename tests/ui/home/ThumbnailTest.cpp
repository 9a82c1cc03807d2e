/*
 * Checks how the home screen's project tiles get their pictures when a thumbnail fails or the list
 * is rebuilt in mid-load, and how a tile's aspect ratio reacts to a picture's shape. Pictures
 * turns the tile list into names that a test can compare while it polls with StepUntil. The tests
 * that need a failing or slow service start their own and put its address in serviceBase before
 * Build.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"

namespace shell_test {
namespace {

class Thumbnails : public ShellScene {
protected:
    velmora::HomeScreen& home() { return *set().homeScreen; }
    // The pictures the tiles show, in list order; "" for a tile that kept the template's.
    std::vector<std::string> Pictures() {
        std::vector<std::string> pictures;
        for (const auto& [tile, name] : home().ProjectTileList) {
            const engine::SpritePtr& sprite = tile ? tile->projectThumbnail->sprite : nullptr;
            pictures.push_back(sprite ? name : "");
        }
        return pictures;
    }
};

TEST_F(Thumbnails, AFailedThumbnailGoesOnToTheNext) {
    // A second fixture whose office thumbnail answers 500.
    velmora::testing::ContentServiceProcess failing({"--fail", "projects/1/thumbnail"});
    ASSERT_TRUE(failing.Started()) << failing.Error();
    serviceBase = failing.BaseUrl();
    Build();
    ASSERT_TRUE(SignInWithForm());
    // The wait ends only when the first tile has no picture and the second has one, so a loader
    // that stopped at the failure would time out.
    ASSERT_TRUE(StepUntil([&] { return Pictures() == std::vector<std::string>{"", "Riverside Clinic"}; }))
        << "the clinic's thumbnail did not follow the office's failure";
}

TEST_F(Thumbnails, ARebuildDropsTheOldTilesThumbnails) {
    // Slow thumbnails, so the rebuild lands while the first one is on its way.
    velmora::testing::ContentServiceProcess slow({"--slow-ms", "300"});
    ASSERT_TRUE(slow.Started()) << slow.Error();
    serviceBase = slow.BaseUrl();
    Build();
    ASSERT_TRUE(StepUntil([&] { return home().ProjectTileList.size() == 1; }, 15));
    // A Ref, not a raw pointer, lets the test ask after the rebuild whether the old tile still
    // exists.
    const engine::Ref<velmora::ProjectButtonController> first = home().ProjectTileList.front().first;
    home().UpdateProjectListMobile();
    Frame();
    EXPECT_FALSE(first);
    // A list of exactly one name also shows that the rebuild left no old tile in it.
    ASSERT_TRUE(StepUntil([&] { return Pictures() == std::vector<std::string>{"Velmora Showroom"}; }, 15));
}

TEST_F(Thumbnails, TheAspectRatioFollowsOnlyAWidePicture) {
    Build();
    ASSERT_TRUE(StepUntil([&] { return home().ProjectTileList.size() == 1; }));
    velmora::ProjectButtonController& tile = *home().ProjectTileList.front().first;
    struct Case {
        int width, height;
        float ratio;
    };
    // The cases share one tile, so their order matters: 400x200 sets 2.0, the tall 200x400 leaves
    // it, 300x100 sets 3.0 and the square 100x100 leaves that.
    for (const Case c : {Case{400, 200, 2.0f}, Case{200, 400, 2.0f}, Case{300, 100, 3.0f}, Case{100, 100, 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto texture = std::make_shared<engine::Texture>();
        texture->width = c.width;
        texture->height = c.height;
        // Four values for each pixel, so 400x200 needs 320000.
        texture->pixels.assign(static_cast<std::size_t>(c.width * c.height * 4), 0);
        tile.SetProjectThumbnailSprite(engine::Sprite::Create(texture));
        tile.SetAspectRatio();
        EXPECT_FLOAT_EQ(tile.aspectRatioFitter->aspectRatio, c.ratio);
    }
}

}  // namespace
}  // namespace shell_test
