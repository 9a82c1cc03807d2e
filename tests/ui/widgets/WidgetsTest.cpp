/*
 * Checks UI widgets for scaling panels, paging text, sizing grids, toggling and shifting panels
 * and closing a sub menu, on a real engine object without a window loop. Tests build scene objects
 * in code, attach the widget, set its public fields, then call its methods or feed input and
 * compare the visible state. Time moves when a test calls Frame, which steps the engine by a fixed
 * amount, so durations turn into exact frame counts. Input, tweens and device settings are reached
 * through static calls, so the fixture resets them around the tests. The text tests add a fixture
 * that builds a paged label and records the raised events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Tween.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/FlexibleGridSize.h"
#include "ui/widgets/GridGenerator.h"
#include "ui/widgets/HideViewPanelController.h"
#include "ui/widgets/PanelTransition.h"
#include "ui/widgets/SubMenuController.h"
#include "ui/widgets/TextPageController.h"
#include "ui/widgets/UIRectShiftController.h"

namespace velmora {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr float k60Hz = 1.0f / 60.0f;

// Shared base of the tests. GoogleTest constructs a new fixture for each test, so scene objects
// made in one test do not reach the next; the static services need the resets below.
class WidgetsTest : public ::testing::Test {
protected:
    // Reset and StopAll come before the matching Install, so input or tweens left over are dropped
    // before this engine is hooked up.
    WidgetsTest() {
        engine::Input::Reset();
        engine::Input::Install(engine);
        engine::Tween::StopAll();
        engine::Tween::Install(engine);
    }
    // The destructor body runs before the engine member is destroyed, so the tweens stop while
    // their engine still exists. Device is reset here and not in the constructor: a test that sets
    // the screen size relies on this to keep that size from the next test.
    ~WidgetsTest() override {
        engine::Tween::StopAll();
        engine::Input::Reset();
        engine::Device::Reset();
    }

    engine::Scene& scene() { return engine.scene(); }
    // One engine step. The default is a 60 Hz frame; pass a larger dt to cover a duration in fewer
    // steps.
    void Frame(float dt = k60Hz) { engine.Step(dt); }

    engine::Engine engine;
};

// ---- PanelTransition ----

TEST_F(WidgetsTest, AGrowingPanelPassesTheSnapOnThe80thFrameAt60HertzAndIsThenExactlyOne) {
    // The panel is a separate object from the one carrying the transition, which receives its
    // target as an argument.
    SceneObject& panel = scene().CreateObject("Panel");
    auto& transition = scene().CreateObject("Transition").AddComponent<PanelTransition>();
    transition.ScalePanel(panel, PanelTransition::kGrowing);
    // The start scale is applied inside ScalePanel itself, before any frame runs.
    EXPECT_EQ(panel.transform().localScale(), Vector3(0.0f));
    // Covers frames 1 to 79, where the scale must stay below the snap threshold. The Frame call
    // after the loop is the 80th, about 1.33 seconds in, and must both set the scale to exactly 1
    // and return the type to idle.
    for (int frame = 1; frame < 80; ++frame) {
        Frame();
        ASSERT_LT(panel.transform().localScale().x, PanelTransition::kGrownScale) << "frame " << frame;
        ASSERT_EQ(transition.transitionNo, PanelTransition::kGrowing);
    }
    Frame();
    EXPECT_EQ(panel.transform().localScale(), Vector3(1.0f));
    EXPECT_EQ(transition.transitionNo, PanelTransition::kIdle);
}

TEST_F(WidgetsTest, PanelTransitionTypesSetTheStartScaleOrOnlyRecordTheType) {
    struct Case {
        int type;
        float startScale;  // the scale right after ScalePanel
        float endScale;    // after two seconds at 60 Hz
    };
    const Case cases[] = {
        {PanelTransition::kShrinking, 1.0f, 0.0f},
        {PanelTransition::kGrowing, 0.0f, 1.0f},
        {PanelTransition::kIdle, 0.4f, 0.4f},  // no scale change, no animation
        {7, 0.4f, 0.4f},
    };
    auto& transition = scene().CreateObject("Transition").AddComponent<PanelTransition>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SceneObject& panel = scene().CreateObject("Panel");
        // 0.4 is neither end of the animation, so a start scale that was overwritten (1 or 0) can
        // be told from one left alone.
        panel.transform().SetLocalScale(Vector3(0.4f));
        transition.ScalePanel(panel, c.type);
        EXPECT_EQ(transition.transitionNo, c.type);
        EXPECT_EQ(transition.obj.Get(), &panel);
        EXPECT_FLOAT_EQ(panel.transform().localScale().x, c.startScale);
        // 120 frames are well past the 80 that growing takes, so a case has settled before the
        // next one reuses the same transition.
        for (int i = 0; i < 120; ++i)
            Frame();
        EXPECT_FLOAT_EQ(panel.transform().localScale().x, c.endScale);
    }
}

TEST_F(WidgetsTest, StartingAnotherPanelAbandonsTheFirstWhereItStands) {
    SceneObject& first = scene().CreateObject("First");
    SceneObject& second = scene().CreateObject("Second");
    auto& transition = scene().CreateObject("Transition").AddComponent<PanelTransition>();
    transition.ScalePanel(first, PanelTransition::kGrowing);
    // Ten frames leave the first panel partly grown, far from the 80 it needs.
    for (int i = 0; i < 10; ++i)
        Frame();
    const float reached = first.transform().localScale().x;
    transition.ScalePanel(second, PanelTransition::kGrowing);
    // 100 frames are enough for the second panel to finish, while the first must still have the
    // scale it had when the second call replaced it as the target.
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_FLOAT_EQ(first.transform().localScale().x, reached);
    EXPECT_EQ(second.transform().localScale(), Vector3(1.0f));
}

TEST_F(WidgetsTest, WaitToCloseDeactivatesAfterTheDelayAndToleratesADestroyedObject) {
    auto& transition = scene().CreateObject("Transition").AddComponent<PanelTransition>();
    SceneObject& kept = scene().CreateObject("Kept");
    SceneObject& gone = scene().CreateObject("Gone");
    transition.StartTask(transition.WaitToClose(kept, 0.5f));
    transition.StartTask(transition.WaitToClose(gone, 0.5f));
    // Destroyed after its task has started, so the delay runs out on an object that is gone. The
    // check for this one is that the later frames run through without trouble.
    scene().Destroy(&gone);
    // The 0.5 second delay is 30 frames. 25 frames (0.42 s) must leave the object active and 35 in
    // all (0.58 s) must have closed it; the five frames on either side keep rounding of the summed
    // time out of the result.
    for (int i = 0; i < 25; ++i)
        Frame();
    EXPECT_TRUE(kept.activeSelf());
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(kept.activeSelf());
}

// ---- TextPageController ----

// A label of `lines` lines of which three fit a page.
class TextPagesTest : public WidgetsTest {
protected:
    // Builds the label and its controller and hooks the three page events to the raised list.
    // Lines must be above zero, since the height below divides by it.
    TextPageController& Pages(int lines, bool paged) {
        SceneObject& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = engine::RectTransform::Create(canvas, "Label", {300, 0});
        label = &rect.gameObject().AddComponent<engine::Text>();
        label->fontSize = 20.0f;
        label->paged = paged;
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += (i ? "\n" : "") + std::string("line ") + std::to_string(i + 1);
        label->text = text;
        // Measured after font size and text are set, because the preferred height depends on both.
        // For 9 lines the box gets 3/9 of the full height, which gives three pages; the extra unit
        // keeps rounding from pushing the third line off the page.
        rect.SetSizeDelta({300, label->preferredHeight() * 3.0f / static_cast<float>(lines) + 1.0f});
        auto& pages = rect.gameObject().AddComponent<TextPageController>();
        pages.onFirstPage.AddListener([this] { raised.push_back("first"); });
        pages.onMiddlePage.AddListener([this] { raised.push_back("middle"); });
        pages.onLastPage.AddListener([this] { raised.push_back("last"); });
        return pages;
    }

    // Set by Pages and owned by the scene object, so it is null until Pages has been called.
    engine::Text* label = nullptr;
    // Names of the page events in the order they were raised, until a test clears them.
    std::vector<std::string> raised;
};

TEST_F(TextPagesTest, ThreePagesStepForwardAndBackRaisingThePageEvents) {
    TextPageController& pages = Pages(9, true);
    ASSERT_EQ(pages.TotalPages(), 3);
    struct Step {
        void (TextPageController::*turn)();
        int page;
        const char* event;
    };
    // The rows form one sequence: each starts on the page the row before it ended on, and the
    // first starts on page 1. Reordering them changes the expected pages.
    const Step steps[] = {
        {&TextPageController::NextPage, 2, "middle"},     {&TextPageController::NextPage, 3, "last"},
        {&TextPageController::NextPage, 3, "last"},  // stays on the last page, raises again
        {&TextPageController::PreviousPage, 2, "middle"}, {&TextPageController::PreviousPage, 1, "first"},
        {&TextPageController::PreviousPage, 1, "first"},  {&TextPageController::LastPage, 3, "last"},
        {&TextPageController::FirstPage, 1, "first"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        // Cleared per step so that the comparison demands exactly one event from this turn.
        raised.clear();
        (pages.*step.turn)();
        EXPECT_EQ(pages.CurrentPage(), step.page);
        EXPECT_EQ(raised, std::vector<std::string>{step.event});
    }
}

TEST_F(TextPagesTest, PagingCornerCasesBeforeTheFirstAndBeyondTheLastPage) {
    TextPageController& pages = Pages(9, true);
    // Page 0 counts as the first page, so the next one is 2 and not 1.
    label->pageToDisplay = 0;
    pages.NextPage();
    EXPECT_EQ(pages.CurrentPage(), 2);
    // With three pages, stepping back from 7 lands on 3, not on 6, and reports it as the last
    // page.
    label->pageToDisplay = 7;
    raised.clear();
    pages.PreviousPage();
    EXPECT_EQ(pages.CurrentPage(), 3);
    EXPECT_EQ(raised, std::vector<std::string>{"last"});
}

TEST_F(TextPagesTest, ATextOutOfPagingModeOnlyRaisesTheLastPageOnNext) {
    TextPageController& pages = Pages(1, false);
    ASSERT_EQ(pages.TotalPages(), 1);
    pages.NextPage();
    EXPECT_EQ(pages.CurrentPage(), 1);
    EXPECT_EQ(raised, std::vector<std::string>{"last"});
    raised.clear();
    // None of these three may raise an event outside paging mode, in contrast to NextPage above.
    pages.PreviousPage();
    pages.LastPage();
    pages.FirstPage();
    EXPECT_TRUE(raised.empty());
}

TEST_F(TextPagesTest, EnablingAndDisablingGoBackToTheFirstPage) {
    TextPageController& pages = Pages(9, true);
    pages.LastPage();
    pages.SetEnabled(false);
    EXPECT_EQ(pages.CurrentPage(), 1);
    // Moves away from page 1 while the component is disabled; otherwise the check after enabling
    // would hold without enabling doing anything.
    pages.LastPage();
    pages.SetEnabled(true);
    EXPECT_EQ(pages.CurrentPage(), 1);
}

// ---- Grids ----

TEST_F(WidgetsTest, GridGeneratorSizesThreeColumnsAndTheScrollViewFromTheScreen) {
    struct Case {
        int width, height;
        float side, offset;
    };
    // The expected values agree with side = (width - 150) / 3 and offset = -(height / 18), both
    // cut to whole numbers: 650 / 3 = 216.67 gives 216 and 600 / 18 = 33.3 gives -33. The last row
    // is small enough for both to drop to 0.
    const Case cases[] = {{1080, 1920, 310, -106}, {800, 600, 216, -33}, {151, 17, 0, 0}};
    SceneObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    SceneObject& grid = engine::RectTransform::Create(canvas, "Grid").gameObject();
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    auto& generator = grid.AddComponent<GridGenerator>();
    generator._goScrollView = engine::RectTransform::Create(canvas, "ScrollView").gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Device::SetScreenSize(c.width, c.height);
        // The new screen size is picked up during a frame, so the step has to come before the
        // checks. The same grid serves all rows, which also shows that it follows later size
        // changes.
        Frame();
        EXPECT_EQ(generator.XsizeofGrid, Vector2(c.side));
        EXPECT_EQ(layout.cellSize, Vector2(c.side));
        EXPECT_EQ(engine::RectTransform::Of(*generator._goScrollView).anchoredPosition(),
                  Vector2(0, c.offset));
    }
}

TEST_F(WidgetsTest, GridGeneratorMakesNoElementForATakenIdAndFillsARegisteredOne) {
    SceneObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    SceneObject& grid = engine::RectTransform::Create(canvas, "Grid").gameObject();
    grid.AddComponent<engine::GridLayoutGroup>();
    auto& generator = grid.AddComponent<GridGenerator>();
    EXPECT_EQ(GridGenerator::Instance(), &generator);
    // The element is described by a name and a function that fills its root. Child order matters,
    // as the checks below take child 0 as the picture and child 1 as the spinner. The root starts
    // with raycastTarget off so that the last check can see it turned on.
    generator._goImage = {"Element", [](SceneObject& root) {
                              root.AddComponent<engine::Image>().raycastTarget = false;
                              SceneObject& picture =
                                  engine::RectTransform::Create(root, "Picture").gameObject();
                              picture.AddComponent<engine::Image>();
                              picture.AddComponent<engine::AspectRatioFitter>();
                              engine::RectTransform::Create(root, "Spinner");
                          }};
    SceneObject* first = generator.CreateGridElement(5);
    ASSERT_NE(first, nullptr);
    // A taken id yields null and adds no child, and the id still leads to the first element.
    EXPECT_EQ(generator.CreateGridElement(5), nullptr);
    EXPECT_EQ(grid.childCount(), 1u);
    EXPECT_EQ(generator.getGameobjectByID(5), first);

    auto texture = std::make_shared<engine::Texture>();
    texture->width = 200;
    texture->height = 100;
    // Four values per pixel, 80000 in all. The 200 by 100 size is what makes the expected aspect
    // ratio 2.
    texture->pixels.assign(200 * 100 * 4, 255);
    const engine::SpritePtr sprite = engine::Sprite::Create(texture);
    generator.assignNewTexture(5, sprite);
    generator.assignNewTexture(6, sprite);  // not registered: nothing
    EXPECT_EQ(first->GetChild(0)->GetComponent<engine::Image>()->sprite, sprite);
    EXPECT_FALSE(first->GetChild(1)->activeSelf());
    EXPECT_FLOAT_EQ(first->GetChild(0)->GetComponent<engine::AspectRatioFitter>()->aspectRatio, 2.0f);
    EXPECT_TRUE(first->GetComponent<engine::Image>()->raycastTarget);
}

TEST_F(WidgetsTest, FlexibleGridSizeKeepsSquareCellsAtTheColumnCount) {
    SceneObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& rect = engine::RectTransform::Create(canvas, "Grid", {600, 400});
    auto& layout = rect.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.spacing = {10, 10};
    auto& sizer = rect.gameObject().AddComponent<FlexibleGridSize>();
    sizer.gridLayout = layout;
    Frame();
    // Both expected sides agree with width / columns - spacing: 600 / 2 - 10 here, and 900 / 3 -
    // 10 after the change, are 290.
    EXPECT_EQ(layout.cellSize, Vector2(290, 290));
    sizer.fixedColumnCount = 3;
    rect.SetSizeDelta({900, 400});
    Frame();
    EXPECT_EQ(layout.cellSize, Vector2(290, 290));
}

// ---- Small helpers ----

TEST_F(WidgetsTest, TheKeyBTogglesThePanelStartingWithHiding) {
    SceneObject& panel = scene().CreateObject("Panel");
    auto& toggle = scene().CreateObject("Toggle").AddComponent<HideViewPanelController>();
    toggle.panel = panel;
    // The first press hides the panel and the following ones alternate. The release gets a frame
    // of its own, so the next pass is a new press, and the state must survive that frame.
    for (bool shown : {false, true, false}) {
        engine::Input::FeedKey(engine::KeyCode::B, true);
        Frame();
        engine::Input::FeedKey(engine::KeyCode::B, false);
        Frame();
        EXPECT_EQ(panel.activeSelf(), shown);
        EXPECT_EQ(toggle.open, shown);
    }
}

TEST_F(WidgetsTest, ShiftMovesTheRectangleByTheOffsetInAFifthOfASecond) {
    SceneObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& rect = engine::RectTransform::Create(canvas, "Panel");
    rect.SetAnchoredPosition({10, 20});
    auto& shifter = rect.gameObject().AddComponent<UIRectShiftController>();
    shifter.rectTransform = rect;
    shifter.shiftBy = {100, -50};
    shifter.duration = 3.0f;  // not read
    shifter.Shift();
    // Six frames of 0.05 make 0.3 seconds: past the fifth of a second the move takes, but far
    // short of the 3 seconds in duration. The end point is (10 + 100, 20 - 50).
    for (int i = 0; i < 6; ++i)
        Frame(0.05f);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(110, -30));
}

TEST_F(WidgetsTest, TheCloseButtonPlaysTheCloseClipOnlyOnceBound) {
    SceneObject& menu = scene().CreateObject("SubMenu");
    auto& animation = menu.AddComponent<engine::Animation>();
    // Both clips are present, so the final check also shows that the close clip was the one
    // chosen.
    for (const char* name : {"Open", "Close"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->duration = 1.0f;
        animation.AddClip(clip);
    }
    auto& close = scene().CreateObject("Close").AddComponent<engine::Button>();
    auto& controller = menu.AddComponent<SubMenuController>();
    controller.closeButton = close;
    // Assigning closeButton does not bind it: this click plays nothing. The same click after
    // OnCloseButtonAnimation starts the clip, and as no frame is stepped in between, the
    // one-second clip is still playing when checked.
    close.onClick.Invoke();
    EXPECT_FALSE(animation.isPlaying());
    controller.OnCloseButtonAnimation();
    close.onClick.Invoke();
    EXPECT_TRUE(animation.IsPlaying(SubMenuController::kCloseClip));
}

}  // namespace
}  // namespace velmora
