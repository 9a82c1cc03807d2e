// The office's state-machine steps in the app's own scene against the content-service fixture.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/ui/EventSystem.h"
#include "tests/training/choices/OfficeTrainingScene.h"
#include "training/direction/FindPanel.h"
#include "training/interaction/TouchInteractionManager.h"

namespace training_test {
namespace {

// The traverse id goes to SyncTraining beside the node id. The hatch test starts at 13 and expects
// the runner's training data to hold 14 once the answer has led to the gauge.
constexpr int kHatchTraverse = 13;
constexpr int kGaugeTraverse = 14;

// A part without a timeline, or one hidden by a parent, gives false here instead of a null access,
// so the helper can be asked about any part that exists.
bool Plays(SceneObject& part) {
    const auto* timeline = part.GetComponent<engine::TimelinePlayer>();
    return part.activeInHierarchy() && timeline && timeline->isPlaying();
}

class OfficeStateMachineTest : public OfficeTrainingScene {};

TEST_F(OfficeStateMachineTest, TheHatchPlaysAndArmsItsPartsAndATouchOnTheHandleAdvances) {
    ASSERT_NO_FATAL_FAILURE(OpenOfficeInFreeLook());
    ASSERT_TRUE(StartRolePlayAt(kHatchTraverse, ids::kHatchNode));
    SceneObject& intro = *Part(ids::kHatchIntro);
    SceneObject& lid = *Part(ids::kHatchLid);
    SceneObject& light = *Part(ids::kHatchLight);
    SceneObject& handle = *Part(ids::kHatchTouchCollider);
    SceneObject& latch = *Part(ids::kHatchObjectCollider);
    EXPECT_TRUE(Plays(intro)) << "the opening timeline plays";
    EXPECT_FALSE(lid.GetComponent<engine::Animator>()->IsEnabled()) << "the closing animator is armed";
    EXPECT_FALSE(light.activeSelf()) << "the answer's closing timeline waits hidden";
    EXPECT_NE(handle.GetComponent<velmora::TouchInteractionManager>(), nullptr);
    EXPECT_EQ(latch.GetComponent<velmora::TouchInteractionManager>(), nullptr)
        << "an Object answer is not tapped";
    const auto& armed = runner().CurrentManipChoices;
    // Counting instead of searching also catches a collider that was listed twice.
    EXPECT_EQ(std::count_if(armed.begin(), armed.end(), [&](const auto& o) { return o.Get() == &latch; }), 1);
    EXPECT_EQ(velmora::FindPanel::Instance()->m_Target.Get(), &handle)
        << "the Touch answer, not the Object one";
    EXPECT_TRUE(runner().smallUiPanel->activeInHierarchy());

    TapAt(handle.transform().position());
    // The step must still be the hatch after this second. That shows the tap starts a timed
    // transition and does not change the node at once.
    Frames(60);  // 1 s of the 2.5 s transition
    EXPECT_TRUE(Plays(intro));
    EXPECT_EQ(runner().CurrentLoadedSectionObjectId, ids::kHatchNode);
    // This steps frames until the gauge is current and its download is done, so the checks below
    // see the scene after the transition. It gives up after 20 seconds.
    ASSERT_TRUE(ShownNode(ids::kGaugeNode)) << "the answer leads to the gauge";
    EXPECT_FALSE(intro.activeSelf()) << "the transition ends the opening";
    EXPECT_TRUE(light.activeSelf()) << "and starts the answer's closing timeline";
    EXPECT_EQ(runner().CurrentTrainingData->traverseId, kGaugeTraverse);
}

TEST_F(OfficeStateMachineTest, WithAHeadMountedDisplayTheGaugeIsArmedAndClosingTheTrainingDisarmsIt) {
    ASSERT_NO_FATAL_FAILURE(OpenOfficeInFreeLook());
    // The flag is set before the role play starts, so the step is armed with the display already
    // active.
    engine::EventSystem::Instance()->SetHeadMountedDisplayActive(true);
    ASSERT_TRUE(StartRolePlayAt(kGaugeTraverse, ids::kGaugeNode));
    SceneObject& needle = *Part(ids::kGaugeNeedle);
    SceneObject& gauge = *Part(ids::kGaugeCollider);
    EXPECT_TRUE(needle.GetComponent<engine::Animator>()->IsEnabled()) << "the opening animator plays";
    EXPECT_EQ(velmora::FindPanel::Instance()->m_Target.Get(), nullptr) << "the step hides the indicator";
    ASSERT_NE(gauge.GetComponent<velmora::TouchInteractionManager>(), nullptr) << "Gaze is armed as Touch";

    runner().CloseAll();  // the training closes: the armed collider is no longer tappable
    // The component is looked up after two frames, so the check also holds if its removal takes
    // effect at a frame's end.
    Frames(2);
    EXPECT_EQ(gauge.GetComponent<velmora::TouchInteractionManager>(), nullptr);
}

}  // namespace
}  // namespace training_test
