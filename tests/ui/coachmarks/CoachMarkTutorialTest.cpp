/*
 * Drives a coach mark tutorial through simulated frames and checks which page is active, how its
 * progress dots are coloured and when the saved user is marked as having played it. Tests build
 * the scene with Tutorial, call StartCoachMarkTutorial, advance the clock with Seconds or
 * SecondsUntil and read the result through Page. The tutorial pointer is null until Tutorial has
 * run, so that call comes first.
 */
#include <gtest/gtest.h>

#include "tests/ui/coachmarks/CoachMarksScene.h"
#include "ui/coachmarks/CoachMarkTutorial.h"

namespace velmora::test {
namespace {

constexpr engine::Color kActive{1.0f, 0.5f, 0.0f, 1.0f};
constexpr engine::Color kInactive{0.3f, 0.3f, 0.3f, 1.0f};

class CoachMarkTutorialTest : public CoachMarksScene {
protected:
    CoachMarkTutorial& Tutorial(int pages, int dots) {
        SceneObject& object = canvasObject->CreateChild("Tips");
        tutorial = &object.AddComponent<CoachMarkTutorial>();
        SceneObject& pagePanel = object.CreateChild("Pages");
        SceneObject& dotPanel = object.CreateChild("Dots");
        // Pages start inactive, so a page that Page later finds active was shown by the tutorial.
        for (int i = 0; i < pages; ++i)
            pagePanel.CreateChild("Page" + std::to_string(i + 1)).SetActive(false);
        for (int i = 0; i < dots; ++i)
            dotPanel.CreateChild("Dot" + std::to_string(i + 1)).AddComponent<engine::Image>().color =
                kInactive;
        dotPanel.SetActive(false);
        tutorial->coachMarkPanel = pagePanel;
        tutorial->progressPanel = dotPanel;
        tutorial->activeColor = kActive;
        tutorial->disabledColor = kInactive;
        Frame();
        return *tutorial;
    }
    // The page shown, from 1; 0 for none.
    int Page() {
        int shown = 0;
        for (std::size_t i = 0; i < tutorial->coachMarkList.size(); ++i) {
            if (tutorial->coachMarkList[i]->activeSelf()) {
                // With pages 1 and 2 both active, shown is already 1 when the second is reached,
                // so this check fails.
                EXPECT_EQ(shown, 0) << "two pages at once";
                shown = static_cast<int>(i) + 1;
            }
        }
        return shown;
    }

    CoachMarkTutorial* tutorial = nullptr;
};

TEST_F(CoachMarkTutorialTest, ThreePagesFollowTheClosedLoadingPanelAtPointTwoThenEveryFiveSeconds) {
    Tutorial(3, 3);
    loading->loadingPanel->SetActive(true);
    tutorial->StartCoachMarkTutorial();
    Seconds(2.0f);
    // Two seconds is ten times the 0.2 s wait, so the wait must count from the panel's closing.
    EXPECT_EQ(Page(), 0);
    loading->loadingPanel->SetActive(false);
    struct Step {
        float after;  // seconds after the panel closed, or after the page before
        int page;
    };
    // Each time counts from the change before: page 3 goes 0.2 + 3 * 5 = 15.2 s after the panel
    // closed.
    const Step steps[] = {{0.2f, 1}, {5.0f, 2}, {5.0f, 3}, {5.0f, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        const int before = Page();
        // The frame loop sees a wait end within two frames of its time.
        EXPECT_NEAR(SecondsUntil([&] { return Page() != before; }, 6), step.after, 2.5f * kFrame);
        EXPECT_EQ(Page(), step.page);
        if (step.page > 0) {
            EXPECT_TRUE(tutorial->progressPanel->activeSelf());
            for (int dot = 0; dot < 3; ++dot)
                EXPECT_EQ(tutorial->progressList[dot]->color, dot + 1 == step.page ? kActive : kInactive);
        }
    }
    EXPECT_FALSE(tutorial->progressPanel->activeSelf());
    EXPECT_EQ(tutorial->coachMarkId, 0);
    EXPECT_TRUE(save->VelmoraUser().isCoachMarkPlayed);
}

TEST_F(CoachMarkTutorialTest, ATutorialWithoutPagesEndsAtPointTwoAndRecordsCompletion) {
    Tutorial(0, 0);
    tutorial->StartCoachMarkTutorial();
    Seconds(0.1f);
    EXPECT_FALSE(save->VelmoraUser().isCoachMarkPlayed);
    Seconds(0.15f);
    EXPECT_TRUE(save->VelmoraUser().isCoachMarkPlayed);
}

TEST_F(CoachMarkTutorialTest, PagesBeyondTheDotsShowWithoutADot) {
    Tutorial(3, 2);
    tutorial->StartCoachMarkTutorial();
    // Page 3 starts at about 0.2 + 5 + 5 = 10.2 s, so this stops just inside it.
    Seconds(10.3f);
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(tutorial->progressList[0]->color, kInactive);
    EXPECT_EQ(tutorial->progressList[1]->color, kInactive);
    Seconds(5.0f);
    EXPECT_EQ(Page(), 0);
}

TEST_F(CoachMarkTutorialTest, StartingAgainWhileItRunsBeginsAtTheFirstPage) {
    Tutorial(3, 3);
    tutorial->StartCoachMarkTutorial();
    Seconds(5.3f);
    ASSERT_EQ(Page(), 2);
    tutorial->StartCoachMarkTutorial();
    Seconds(0.3f);
    EXPECT_EQ(Page(), 1);
    // This is 10.6 s after the first start; a first run still going would have reached page 3 at
    // 10.2 s.
    Seconds(5.0f);
    EXPECT_EQ(Page(), 2);
}

}  // namespace
}  // namespace velmora::test
