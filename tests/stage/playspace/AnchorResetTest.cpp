/*
 * Resets an existing anchor and checks that a new placement starts where AR is supported, and that
 * the anchor is merely forgotten where it is not. The fixture builds the AR side, lets the support
 * check finish, marks the stage as anchored and counts the two hub events. The tests press the
 * reset through the playspace and compare the counters with the manager's state.
 */
#include <gtest/gtest.h>

#include "app/AnchoringAssembly.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "tests/stage/playspace/StageTestScene.h"

namespace velmora::test {
namespace {

// The stage with the AR side as the app builds it, anchored once.
class AnchorResetTest : public StageTestScene {
protected:
    AnchorResetTest() {
        anchoring = &app::BuildAnchoring(scene());
        Frames(5);  // the support check
        // Set by hand so that the reset has an anchor to forget.
        anchoring->isAnchorindDone = true;
        hub->BeforeResetAnchor.Add(countResets);
        hub->OnStartAnchorPlacement.Add(countStarts);
    }
    ~AnchorResetTest() override {
        // The delegates capture this fixture, so they have to leave the hub before it is gone.
        hub->BeforeResetAnchor.Remove(countResets);
        hub->OnStartAnchorPlacement.Remove(countStarts);
    }

    ARAnchorPlacementManager* anchoring = nullptr;
    int resets = 0;
    int starts = 0;
    engine::Delegate<void()> countResets = [this] { ++resets; };
    engine::Delegate<void()> countStarts = [this] { ++starts; };
};

TEST_F(AnchorResetTest, TheResetButtonStartsANewPlacementWithDetectionOn) {
    ASSERT_TRUE(anchoring->isARSupported);
    playspace->ResetAnchorMobile();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(anchoring->isAnchorindDone);
    EXPECT_TRUE(anchoring->IsPlacing());
    ASSERT_NE(anchoring->PointCloudManager(), nullptr);
    EXPECT_TRUE(anchoring->PointCloudManager()->IsEnabled());
    EXPECT_FALSE(playspace->Stage->activeSelf());  // the placement hides the stage
}

TEST_F(AnchorResetTest, WithoutARSupportTheResetOnlyForgetsTheAnchor) {
    // Overrides the result of the support check that ran in the fixture.
    anchoring->isARSupported = false;
    playspace->ResetAnchorMobile();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(anchoring->isAnchorindDone);
    EXPECT_FALSE(anchoring->IsPlacing());
}

}  // namespace
}  // namespace velmora::test
