#include <gtest/gtest.h>

#include <string>

#include "training/slides/SlideDeckManager.h"

namespace {

using velmora::SlideDeckManager;

struct SizeCase {
    float width, height;
    float shownWidth, shownHeight;
};

std::string Name(const SizeCase& row) {
    return std::to_string(row.width) + " x " + std::to_string(row.height);
}

// In the space a slide is brought to 500 wide when it is wider, or smaller both ways; a slide
// exactly 500 wide, or narrower but at least 500 high, keeps its size.
TEST(SlideLayoutTest, WorldSetBringsSlidesTo500Wide) {
    const SizeCase cases[] = {
        {1000, 500, 500, 250},         {400, 300, 500, 375}, {500, 300, 500, 300},
        {400, 600, 400, 600},          {500, 900, 500, 900}, {1920, 1080, 500, 281.25f},
        {1200, 800, 500, 1000.0f / 3}, {100, 100, 500, 500}, {499, 500, 499, 500},
    };
    for (const SizeCase& row : cases) {
        SCOPED_TRACE(Name(row));
        const engine::Vector2 shown = SlideDeckManager::WorldSlideSize(row.width, row.height);
        EXPECT_FLOAT_EQ(shown.x, row.shownWidth);
        EXPECT_FLOAT_EQ(shown.y, row.shownHeight);
    }
}

// Full screen a slide fills its 1000 x 500 area as far as its proportions allow.
TEST(SlideLayoutTest, ScreenSetFitsSlidesIntoTheArea) {
    const SizeCase cases[] = {
        {1600, 900, 8000.0f / 9, 500}, {1600, 400, 1000, 250},       {1000, 500, 1000, 500},
        {500, 1000, 250, 500},         {400, 300, 2000.0f / 3, 500},
    };
    for (const SizeCase& row : cases) {
        SCOPED_TRACE(Name(row));
        const engine::Vector2 shown = SlideDeckManager::ScreenSlideSize(row.width, row.height, 1000, 500);
        EXPECT_FLOAT_EQ(shown.x, row.shownWidth);
        EXPECT_FLOAT_EQ(shown.y, row.shownHeight);
    }
}

TEST(SlideLayoutTest, PanelIdJoinsProjectFloorAndSection) {
    EXPECT_EQ(SlideDeckManager::PanelId(12, 3, 45), "12_3_45_SlidePanel");
    EXPECT_EQ(SlideDeckManager::PanelId(1, -1, -1), "1_-1_-1_SlidePanel");
}

}  // namespace
