/*
 * Checks the drag, pinch and swipe gestures that move or turn the object they sit on, for objects
 * in the world and for UI rectangles. World objects stand 10 m in front of the fixture's camera,
 * and expected positions come from that camera's projection or from a fixed amount per pixel.
 * Table tests lift the fingers and destroy the object after each case, so that no earlier gesture
 * answers the next touch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "stage/gestures/DragTranslateInvertGesture.h"
#include "stage/gestures/PinchTranslateGesture.h"
#include "stage/gestures/SwipeRotateGesture.h"
#include "tests/stage/gestures/GestureTestScene.h"

namespace velmora::test {
namespace {

class ObjectGesturesTest : public GestureTestScene {
protected:
    // Works for a gesture type that has a Dampening field. The default of -1 applies a movement in
    // full in the same frame, so tests that are not about smoothing can compare final positions at
    // once.
    template <typename Gesture>
    Gesture& ObjectAhead(float dampening = -1.0f) {
        engine::SceneObject& object = scene().CreateObject("object");
        object.transform().SetPosition({0, 0, 10});
        auto& gesture = object.AddComponent<Gesture>();
        gesture.Dampening = dampening;
        return gesture;
    }
    // Where a 40 px drag to the right puts an object 10 m ahead: 40 px to the left at its depth.
    Vector3 DraggedLeft() const { return camera->ScreenToWorldPoint({400 - 40, 300, 10}); }
};

TEST_F(ObjectGesturesTest, DampeningDecidesHowMuchOfADragArrivesEachFrame) {
    struct Case {
        float dampening;
        float shareAfterMove;  // of the whole move, in the frame of the drag
        float shareNextFrame;  // one still frame later
    };
    // Share of the remaining way covered in one frame at a dampening of 5. With a frame of 0.02 s,
    // for example, it would be about 0.095. The part still to go shrinks by the same factor each
    // frame, so two frames would cover 1 - 0.905 x 0.905, about 0.181.
    const float a = 1.0f - std::exp(-5.0f * kFrame);
    const Case cases[] = {
        {-1.0f, 1.0f, 1.0f},  // at once
        {0.0f, 0.0f, 0.0f},   // never
        {5.0f, a, 1.0f - (1.0f - a) * (1.0f - a)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dampening);
        auto& drag = ObjectAhead<DragTranslateInvertGesture>(c.dampening);
        const Vector3 start = drag.transform().position();
        const Vector3 move = DraggedLeft() - start;
        Press({400, 300});
        MoveTo({440, 300});
        ExpectNear(drag.transform().position(), start + move * c.shareAfterMove, 1e-3f);
        // The finger rests during this frame, so further movement can come only from the part of
        // the drag still outstanding.
        Frame();
        ExpectNear(drag.transform().position(), start + move * c.shareNextFrame, 1e-3f);
        Release();
        scene().Destroy(&drag.gameObject());
    }
}

TEST_F(ObjectGesturesTest, DragOnAUiRectangleMovesItOppositeInItsParentsPlane) {
    engine::RectTransform& panel = UiBox("Panel", {100, 100}, {100, 100}).rectTransform();
    auto& drag = panel.gameObject().AddComponent<DragTranslateInvertGesture>();
    // The press lands on the panel itself, so with the UI filter on, the gesture would ignore this
    // finger.
    drag.Use.ignoreStartedOverUI = false;
    const Vector3 before = panel.transform().position();
    Press({150, 150});
    // The finger moves by (20, -10), so the panel is expected to move by (-20, 10), one unit a
    // pixel.
    MoveTo({170, 140});
    ExpectNear(panel.transform().position(), before + Vector3(-20, 10, 0), 1e-3f);
}

TEST_F(ObjectGesturesTest, DragWithoutAnyCameraIsReportedAndTheObjectStays) {
    // Switches off the fixture's camera, so the gesture's search for one finds nothing.
    camera->gameObject().SetActive(false);
    auto& drag = ObjectAhead<DragTranslateInvertGesture>();
    Press({400, 300});
    MoveTo({440, 300});
    EXPECT_TRUE(
        Logged("Failed to find camera. Either tag your camera as MainCamera, or set one in this component."));
    ExpectNear(drag.transform().position(), {0, 0, 10});
}

TEST_F(ObjectGesturesTest, SpreadingTheFingersDolliesTheObjectForward) {
    struct Case {
        float from, to;
        float forward;  // metres: 0.02 a pixel of spread
    };
    // 10 pixels of spread give 10 x 0.02 = 0.2 m forward, and closing by 10 gives the same
    // distance back.
    const Case cases[] = {{100, 110, 0.2f}, {110, 100, -0.2f}, {100, 100, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        auto& pinch = ObjectAhead<PinchTranslateGesture>();
        pinch.transform().SetRotation(engine::AngleAxis(90, engine::kUp));  // forward is +X
        Pinch(c.from, c.to);
        ExpectNear(pinch.transform().position(), {c.forward, 0, 10});
        Release();
        scene().Destroy(&pinch.gameObject());
    }
}

TEST_F(ObjectGesturesTest, SwipingSpinsTheObjectAboutWorldUpThroughItself) {
    auto& swipe = ObjectAhead<SwipeRotateGesture>();
    Press({400, 300});
    MoveTo({430, 300});  // -0.1 degrees a pixel
    ExpectNear(swipe.transform().position(), {0, 0, 10});
    // 30 pixels give -3 degrees, which reads back as 357 because the angle is reported as a
    // positive turn.
    EXPECT_NEAR(swipe.transform().eulerAngles().y, 360.0f - 3.0f, 1e-3f);
}

TEST_F(ObjectGesturesTest, PinchAndSwipeLeaveUiRectanglesAlone) {
    engine::RectTransform& panel = UiBox("Panel", {100, 100}, {100, 100}).rectTransform();
    // With the filter off, fingers are not rejected for starting over UI, so the unchanged pose
    // must come from how the gestures treat a rectangle.
    panel.gameObject().AddComponent<PinchTranslateGesture>().Use.ignoreStartedOverUI = false;
    panel.gameObject().AddComponent<SwipeRotateGesture>().Use.ignoreStartedOverUI = false;
    const Vector3 position = panel.transform().position();
    Pinch(10, 60);
    MoveTo({500, 350});
    ExpectNear(panel.transform().position(), position);
    EXPECT_NEAR(std::fabs(glm::dot(panel.transform().rotation(), engine::IdentityRotation())), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace velmora::test
