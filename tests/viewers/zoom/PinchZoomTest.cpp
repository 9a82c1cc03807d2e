// The pinch-zoom components against the engine's emulated fingers: Control held when the mouse
// button goes down makes a second finger mirrored about the screen centre.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "viewers/zoom/PanZoom.h"
#include "viewers/zoom/PinchableScrollRect.h"

namespace zoom_test {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using velmora::PinchableScrollView;

// The screen is square, so the centre is (500, 500) and fingers spread along x have 500 pixels on
// either side.
constexpr int kScreen = 1000;
const Vector2 kCentre{kScreen / 2.0f, kScreen / 2.0f};

// Input and Device are static and shared by the whole process, so the fixture sets them up and
// resets them around each test. Views made in one test stay in the same scene, and those left
// active see the same fingers.
class PinchZoomTest : public ::testing::Test {
public:
    // engine_ is a member, so it is already built when this body runs and can be handed to
    // Input::Install. The reset comes first to drop keys or buttons that an earlier test left
    // down.
    PinchZoomTest() {
        engine::Device::SetScreenSize(kScreen, kScreen);
        engine::Input::Reset();
        engine::Input::Install(engine_);
    }
    // The body runs before engine_ is destroyed, so the static input lets go while the engine
    // still exists.
    ~PinchZoomTest() override {
        engine::Input::Reset();
        engine::Device::Reset();
    }

    // One step of a sixtieth of a second: Frames(20) is a third of a second and Frames(120) two
    // seconds. Input is fed before the step that should see it.
    void Frame() { engine_.Step(1.0f / 60.0f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // A scroll view over the screen whose content is a 400 x 300 rectangle at the centre.
    template <typename View>
    View& MakeView(Vector2 contentSize = {400, 300}) {
        // The root fills the screen and is centred on it, so the content, its child, has its
        // middle where the emulated fingers mirror. The content is assigned before the caller's
        // first Frame.
        SceneObject& root = engine_.scene().CreateObject("View");
        engine::RectTransform& rect = engine::RectTransform::Of(root);
        rect.SetSizeDelta({kScreen, kScreen});
        root.transform().SetPosition({kCentre.x, kCentre.y, 0});
        SceneObject& content = root.CreateChild("Content");
        engine::RectTransform::Of(content).SetSizeDelta(contentSize);
        auto& view = root.AddComponent<View>();
        view.content = &engine::RectTransform::Of(content);
        return view;
    }

    // Two fingers `from` apart along x around the centre, spread to `to` apart in steps; they
    // stay down until Lift.
    void Pinch(float from, float to, int steps = 10) {
        // Control has to be down before the button, because the second finger is made at the
        // moment the button goes down.
        engine::Input::FeedKey(engine::KeyCode::LeftControl, true);
        // The mouse stands half the distance to the right and its mirror image half to the left:
        // for 100 apart they are at x 450 and 550.
        engine::Input::FeedMouseMove(kCentre + Vector2(from / 2, 0));
        engine::Input::FeedMouseButton(0, true);
        // This frame shows the view the starting distance before anything moves; the zoom is
        // measured against it.
        Frame();
        for (int step = 1; step <= steps; ++step) {
            // Pinch(100, 200) passes through 110, 120 and so on; the last step gives exactly `to`.
            // With few steps the scale has fewer frames to ease towards the zoom.
            const float spread = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
            engine::Input::FeedMouseMove(kCentre + Vector2(spread / 2, 0));
            Frame();
        }
    }
    // The first frame delivers the end of the touches, and that frame still counts two fingers.
    // The second one runs without them, so the pinching flags can be checked right after.
    void Lift() {
        engine::Input::FeedMouseButton(0, false);
        engine::Input::FeedKey(engine::KeyCode::LeftControl, false);
        Frames(2);
    }

    engine::Engine engine_;
};

// ---- The pinchable scroll views ----

struct PinchCase {
    const char* name;
    // A function instead of a view, so that one table can hold three view types and each row gets
    // a fresh one at zoom 1.
    std::function<PinchableScrollView&(PinchZoomTest&)> make;
    float from, to;
    // The ratio to / from after clamping: 900 / 50 is 18 and stops at 10, 900 / 100 is 9 and stops
    // at 5 for PinchableZoom, 100 / 400 is 0.25 and stops at 1.
    float zoom;
};

TEST_F(PinchZoomTest, TheZoomFollowsTheSpreadWithinEachMembersRange) {
    // The return type is spelled out because a deduced one would drop the reference and return a
    // view by value.
    const auto rect = [](PinchZoomTest& t) -> PinchableScrollView& {
        return t.MakeView<velmora::PinchableScrollRect>();
    };
    const auto mobile = [](PinchZoomTest& t) -> PinchableScrollView& {
        return t.MakeView<velmora::PinchableScrollRectMobile>();
    };
    const auto zoom = [](PinchZoomTest& t) -> PinchableScrollView& {
        return t.MakeView<velmora::PinchableZoom>();
    };
    const PinchCase cases[] = {
        {"twice the spread, twice the zoom", rect, 100, 200, 2.0f},
        {"the mobile view alike", mobile, 100, 250, 2.5f},
        {"up to 10", rect, 50, 900, 10.0f},
        {"PinchableZoom up to 5", zoom, 100, 900, 5.0f},
        {"pinching in stops at 1", mobile, 400, 100, 1.0f},
    };
    for (const PinchCase& row : cases) {
        SCOPED_TRACE(row.name);
        PinchableScrollView& view = row.make(*this);
        Pinch(row.from, row.to);
        EXPECT_NEAR(view._currentZoom, row.zoom, 0.02f);
        // Both flags are read while the fingers are still down; Lift clears them.
        EXPECT_TRUE(view._isPinching);
        EXPECT_TRUE(view.blockPan);
        Lift();
        EXPECT_FALSE(view._isPinching);
        EXPECT_FALSE(view.blockPan);
        // The view stays in the scene, so it is switched off to keep the next row's pinch from
        // reaching it.
        view.gameObject().SetActive(false);
    }
}

TEST_F(PinchZoomTest, ANewPinchGoesOnFromTheLastZoom) {
    auto& view = MakeView<velmora::PinchableScrollRectMobile>();
    Pinch(100, 200);
    Lift();
    Pinch(100, 150);
    // The first pinch leaves 2.0 and the second has the ratio 150 / 100, so the zooms multiply to
    // 3.0 instead of restarting at 1.5.
    EXPECT_NEAR(view._currentZoom, 3.0f, 0.03f);
}

TEST_F(PinchZoomTest, OnlyTheMobileViewKeepsEasingAfterTheFingersLift) {
    // Both views lie on the same place and get the same pinch, so the difference after lifting
    // comes from their types.
    auto& held = MakeView<velmora::PinchableScrollRect>();
    auto& easing = MakeView<velmora::PinchableScrollRectMobile>();
    // Two steps leave the scale short of the zoom of 3, so there is still easing left to see once
    // the fingers are gone.
    Pinch(100, 300, 2);
    Lift();  // the fingers' last frame, when they end, still counts two
    const float heldScale = held.content->transform().localScale().x;
    Frames(120);
    // Exact equality is meant: a single further step of easing would change the number.
    EXPECT_EQ(held.content->transform().localScale().x, heldScale);
    EXPECT_GT(heldScale, 1.0f);
    // The easing stops once it is within a thousandth of the zoom, so the tolerance is slightly
    // more than that.
    EXPECT_NEAR(easing.content->transform().localScale().x, 3.0f, 0.0011f);
}

TEST_F(PinchZoomTest, AScaleWithinATousandthOfTheZoomIsLeftAlone) {
    auto& view = MakeView<velmora::PinchableScrollRectMobile>();
    // The zoom is written directly, without fingers, so the frames below run nothing but the
    // easing. The gap of 0.0009 is just under the threshold.
    view._currentZoom = 2.0f;
    view.content->transform().SetLocalScale(Vector3(2.0009f));
    Frames(5);
    EXPECT_EQ(view.content->transform().localScale().x, 2.0009f);
}

TEST_F(PinchZoomTest, ThePinchCentreBecomesThePivotWithoutMovingTheContent) {
    auto& view = MakeView<velmora::PinchableScrollRect>();
    // Taken before the fingers go down, because changing a pivot without a matching change of
    // position would shift the corners.
    const auto before = view.content->GetWorldCorners();
    engine::Input::FeedKey(engine::KeyCode::LeftControl, true);
    // Fingers mirrored about the screen centre: their midpoint is the centre, 0 / 300 of the way
    // up the 400 x 300 content from its middle.
    engine::Input::FeedMouseMove(kCentre + Vector2(100, 0));
    // The fingers never part here, so the scale plays no role and a moved corner could come from
    // the pivot alone.
    engine::Input::FeedMouseButton(0, true);
    Frame();
    EXPECT_EQ(view.content->pivot(), Vector2(0.5f, 0.5f));
    const auto after = view.content->GetWorldCorners();
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_NEAR(glm::distance(before[corner], after[corner]), 0.0f, 0.01f);
    Lift();
}

TEST_F(PinchZoomTest, FingersAtOnePointAndAContentWithoutSizeDivideByNothing) {
    auto& point = MakeView<velmora::PinchableScrollRectMobile>();
    // A content of 0 x 0 has no extent to express the pinch centre as a fraction of, so its pivot
    // is expected to stay in the middle.
    auto& flat = MakeView<velmora::PinchableScrollRect>({0, 0});
    // The starting distance is 0, which cannot serve as a divisor; the first step puts the fingers
    // 20 apart.
    Pinch(0, 200);  // both fingers start on the centre
    for (PinchableScrollView* view :
         {static_cast<PinchableScrollView*>(&point), static_cast<PinchableScrollView*>(&flat)}) {
        EXPECT_TRUE(std::isfinite(view->_currentZoom));
        EXPECT_GE(view->_currentZoom, 1.0f);
        EXPECT_TRUE(std::isfinite(view->content->pivot().x));
        EXPECT_TRUE(std::isfinite(view->content->transform().localPosition().x));
    }
    // Measured from where the fingers parted, the pinch still zooms.
    EXPECT_GT(point._currentZoom, 1.5f);
    EXPECT_EQ(flat.content->pivot(), Vector2(0.5f, 0.5f));
    Lift();
}

// The wheel has its own upper limit of 2, below the 5 that the same view reaches by pinching.
TEST_F(PinchZoomTest, TheWheelZoomsPinchableZoomUpToTwo) {
    struct WheelCase {
        float notches;
        int times;
        float zoom;
    };
    const WheelCase cases[] = {
        {1, 1, 1.1f},    // a step of +0.1 multiplies by 1.1
        {1, 3, 1.331f},  // and again from there
        {10, 3, 2.0f},   // never above 2 by the wheel
        {-10, 1, 1.0f},  // nor below 1
    };
    for (const WheelCase& row : cases) {
        SCOPED_TRACE(row.notches * row.times);
        auto& view = MakeView<velmora::PinchableZoom>();
        engine::Input::FeedMouseMove(kCentre);
        for (int i = 0; i < row.times; ++i) {
            // Fed anew for each frame: three single notches give 1.1 * 1.1 * 1.1 = 1.331.
            engine::Input::FeedWheel({0, row.notches});
            Frame();
        }
        EXPECT_NEAR(view._currentZoom, row.zoom, 1e-4f);
        // The other members take no wheel.
        auto& still = MakeView<velmora::PinchableScrollRectMobile>();
        // The first view is still active and sees this wheel too, so its zoom had to be checked
        // before this line.
        engine::Input::FeedWheel({0, row.notches});
        Frame();
        EXPECT_EQ(still._currentZoom, 1.0f);
        view.gameObject().SetActive(false);
        still.gameObject().SetActive(false);
    }
}

TEST_F(PinchZoomTest, PinchableZoomStretchesForAMomentAfterAPinchThenClamps) {
    auto& view = MakeView<velmora::PinchableZoom>();
    Pinch(100, 200);
    Lift();
    // Still elastic after the two frames of Lift; the twenty frames below outlast the delay before
    // it clamps.
    EXPECT_EQ(view.movementType, engine::ScrollRect::MovementType::Elastic);
    Frames(20);  // 0.33 s
    EXPECT_EQ(view.movementType, engine::ScrollRect::MovementType::Clamped);
}

// ---- PanZoom on a gallery page ----

class PanZoomTest : public PinchZoomTest {
protected:
    // Builds the chain from the UI manager through the current platform UI to the full-screen
    // panel with the pager. The starting screen is set before the first Frame, so the pager starts
    // on page 1.
    PanZoomTest() {
        SceneObject& ui = engine_.scene().CreateObject("UI");
        auto& manager = ui.AddComponent<velmora::UIManager>();
        auto& set = ui.CreateChild("Set").AddComponent<velmora::PlatformUI>();
        manager.SetCurrentPlatformUI(&set);
        SceneObject& panel = ui.CreateChild("FullScreen");
        engine::RectTransform::Of(panel).SetSizeDelta({kScreen, kScreen});
        SceneObject& pages = panel.CreateChild("Pages");
        for (int i = 0; i < 3; ++i)
            engine::RectTransform::Of(pages.CreateChild("Page" + std::to_string(i)));
        snap_ = &panel.AddComponent<engine::HorizontalScrollSnap>();
        snap_->startingScreen = 1;
        set.galleryFullScreenPanel = panel;
        Frame();
    }

    // The picture stands at the scene root, not under a page. What ties it to a page is imageId,
    // compared with the page the pager is on.
    velmora::PanZoom& Picture(int page) {
        SceneObject& picture = engine_.scene().CreateObject("Picture" + std::to_string(page));
        engine::RectTransform::Of(picture).SetSizeDelta({400, 300});
        auto& zoom = picture.AddComponent<velmora::PanZoom>();
        zoom.imageId = page;
        return zoom;
    }

    engine::HorizontalScrollSnap* snap_ = nullptr;
};

TEST_F(PanZoomTest, TheCurrentPageScalesByTheSpreadBetweenOnceAndSevenTimes) {
    struct Case {
        const char* name;
        int page;
        float spread;  // pixels the fingers part by, from 200 apart
        float scale;
    };
    // The unclamped scale is 1 + spread / 200: 1500 gives 8.5 and is held at 7, -150 gives 0.25
    // and is held at 1. For 1500 the fingers end 850 from the centre, beyond the screen's edge, so
    // fed positions must not be clamped to it.
    const Case cases[] = {
        {"200 pixels wider: +1", 1, 200, 2.0f},
        {"up to seven times", 1, 1500, 7.0f},
        {"never below the first scale", 1, -150, 1.0f},
        {"another page does not react", 2, 200, 1.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        velmora::PanZoom& zoom = Picture(row.page);
        Pinch(200, 200 + row.spread);
        EXPECT_EQ(zoom.canZoom, row.page == 1);
        EXPECT_NEAR(zoom.transform().localScale().x, row.scale, 1e-3f);
        EXPECT_NEAR(zoom.transform().localScale().y, row.scale, 1e-3f);
        // The depth scale is left out of the zoom.
        EXPECT_EQ(zoom.transform().localScale().z, 1.0f);
        Lift();
        zoom.gameObject().SetActive(false);
    }
}

TEST_F(PanZoomTest, ThePositionStaysWhereTheEnlargedPictureCoversItsRectangle) {
    velmora::PanZoom& zoom = Picture(1);
    struct Case {
        float scale;
        Vector3 position, clamped;
    };
    // The limit on either side is half of what the scaled picture gains. At scale 1 that is 0, so
    // the position is forced back to the middle; z passes through unchanged.
    const Case cases[] = {
        {3, {500, -80, 4}, {400, -80, 4}},  // (400 * 3 - 400) / 2 across, (300 * 3 - 300) / 2 up
        {3, {-20, -400, 0}, {-20, -300, 0}},
        {1, {10, 10, 0}, {0, 0, 0}},
    };
    for (const Case& row : cases) {
        zoom.transform().SetLocalScale({row.scale, row.scale, 1});
        zoom.transform().SetLocalPosition(row.position);
        zoom.ValidatePosition();
        EXPECT_EQ(zoom.transform().localPosition(), row.clamped);
    }
    // Pinched back to its first scale, the picture returns to its first place.
    zoom.transform().SetLocalScale({2, 2, 1});
    // An offset inside the limits for scale 2, so it is the pinch that has to remove it. The pinch
    // asks for half the scale or less and is held at 1.
    zoom.transform().SetLocalPosition({50, 20, 0});
    Pinch(400, 100);
    EXPECT_EQ(zoom.transform().localScale(), Vector3(1.0f));
    EXPECT_EQ(zoom.transform().localPosition(), zoom.initialPosition);
    Lift();
}

}  // namespace
}  // namespace zoom_test
