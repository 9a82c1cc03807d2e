/*
 * Drives an EventSystem with made-up pointer, gaze and mouse input and checks which objects hear
 * about it and in what order. The fixture sets up a screen canvas with a raycaster; Box adds
 * images to it, MainCamera and Crate add a 3D scene behind it. Recorders on those objects write to
 * one shared log, which the tests compare line by line, while HitNames looks at the raycast order
 * with no event sent. Tests that need a clean log between steps clear it themselves.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/EventRecorder.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// The log without the colliders' mouse callbacks.
Log PointerEvents(const Log& log) {
    Log kept;
    for (const std::string& line : log) {
        // The space before the word ties the match to the event half of a line, so an object whose
        // own name starts with "mouse-" is not filtered out.
        if (line.find(" mouse-") == std::string::npos)
            kept.push_back(line);
    }
    return kept;
}

// A screen canvas with a GraphicRaycaster and an EventSystem fed by the test alone.
class EventSystemTest : public UiTestScene {
protected:
    void SetUp() override {
        // The base set-up goes first because the scene and canvas used below belong to it.
        UiTestScene::SetUp();
        // Input keeps its state outside the fixture, so it is reset before and after each test to
        // keep one from seeing the buttons of another.
        Input::Reset();
        canvasObject->AddComponent<GraphicRaycaster>();
        events = &scene().CreateObject("EventSystem").AddComponent<EventSystem>();
        // From here on pointers move only through direct calls. The one test about the real input
        // path turns this back on.
        events->readInput = false;
    }
    void TearDown() override {
        Input::Reset();
        UiTestScene::TearDown();
    }

    // An image covering the screen rectangle (x, y, width, height) relative to the parent's
    // lower-left corner, recording its events.
    Image& Box(SceneObject& parent, const std::string& name, const Rect& area, bool record = true) {
        RectTransform& rect = Child(parent, name, area.size());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(area.min());
        if (record)
            rect.gameObject().AddComponent<EventRecorder>(log);
        return rect.gameObject().AddComponent<Image>();
    }
    Image& Box(const std::string& name, const Rect& area, bool record = true) {
        return Box(*canvasObject, name, area, record);
    }

    // A main camera at the origin looking along +z, with a PhysicsRaycaster.
    Camera& MainCamera() {
        SceneObject& object = scene().CreateObject("Main Camera");
        // Marks the object as the scene's main camera, which the raycasts of these tests go
        // through.
        object.SetTag("MainCamera");
        object.AddComponent<PhysicsRaycaster>();
        return object.AddComponent<Camera>();
    }
    // A 2 x 2 x 2 box collider 10 units in front of the camera (so around the screen centre).
    SceneObject& Crate(const std::string& name) {
        SceneObject& object = scene().CreateObject(name);
        // At z 10 with a depth of 2, the face towards the camera lies at z 9.
        object.transform().SetPosition({0, 0, 10});
        object.AddComponent<BoxCollider>().size = {2, 2, 2};
        object.AddComponent<EventRecorder>(log);
        return object;
    }

    // Names come in the order of RaycastAll, the front-most first.
    std::vector<std::string> HitNames(const Vector2& point) const {
        std::vector<std::string> names;
        for (const RaycastResult& hit : events->RaycastAll(point))
            names.push_back(hit.gameObject->name());
        return names;
    }

    EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, ThePressGoesToTheFrontMostRaycastTarget) {
    Image& back = Box("back", {100, 100, 200, 200});
    Image& front = Box("front", {150, 150, 200, 200});

    // The cases build on each other: every arrange step starts from what the previous ones left,
    // and some begin by undoing the last change. The front image also stays transparent from the
    // third case on. Reordering or removing a case changes the ones after it.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* expected;
    };
    const Case cases[] = {
        {"later sibling draws on top", [] {}, "front down"},
        {"not a raycast target", [&] { front.raycastTarget = false; }, "back down"},
        {"transparent still takes it",
         [&] {
             front.raycastTarget = true;
             front.color.a = 0.0f;
         },
         "front down"},
        {"disabled component", [&] { front.SetEnabled(false); }, "back down"},
        {"inactive object",
         [&] {
             front.SetEnabled(true);
             front.gameObject().SetActive(false);
         },
         "back down"},
        {"moved in front in the hierarchy",
         [&] {
             front.gameObject().SetActive(true);
             back.gameObject().SetAsLastSibling();
         },
         "back down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        log.clear();
        // This point lies in both images: one covers 100 to 300 and the other 150 to 350.
        events->PointerDown({200, 200});
        events->PointerUp({200, 200});
        ASSERT_FALSE(log.empty());
        // Counted from the end because enter and exit lines may come before the press, and how
        // many there are depends on the case before.
        EXPECT_EQ(log[log.size() - 3], c.expected);  // ... down, up, click
    }
}

TEST_F(EventSystemTest, RaycastOrdersHitsFrontMostFirst) {
    Image& panel = Box("panel", {0, 0, 400, 400});
    Box(panel.gameObject(), "child", {50, 50, 100, 100});
    Box("sibling", {100, 100, 100, 100});
    // All three cover (120, 120). A child is drawn over its parent, and a later sibling over the
    // earlier one with its whole subtree, so the sibling beats even the child.
    EXPECT_EQ(HitNames({120, 120}), (std::vector<std::string>{"sibling", "child", "panel"}));
    EXPECT_TRUE(HitNames({500, 500}).empty());

    // A second canvas with a higher sorting order is in front of the first.
    SceneObject& overlay = scene().CreateObject("Overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 5;
    overlay.AddComponent<GraphicRaycaster>();
    Box(overlay, "popup", {110, 110, 20, 20});
    EXPECT_EQ(HitNames({120, 120}).front(), "popup");
    // Raising the first canvas to 6, above the overlay's 5, sends the popup to the very end of the
    // hits.
    canvas->sortingOrder = 6;
    EXPECT_EQ(HitNames({120, 120}).back(), "popup");
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    Image& parent = Box("parent", {0, 0, 400, 400});
    // The label is what the ray hits, but it handles nothing, so the whole click is expected at
    // its parent.
    Box(parent.gameObject(), "label", {10, 10, 50, 50}, /*record=*/false);
    events->Click({20, 20});
    EXPECT_EQ(log, (Log{"parent enter", "parent down", "parent up", "parent click"}));
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
    Box("a", {0, 0, 100, 100});
    Box("b", {200, 0, 100, 100});
    events->PointerDown({50, 50});
    events->PointerUp({250, 50});
    // The pressed object still gets its release, without a click. Exit and enter follow the
    // release, since the pointer only then reaches the other image in the event system's eyes.
    EXPECT_EQ(log, (Log{"a enter", "a down", "a up", "a exit", "b enter"}));
}

TEST_F(EventSystemTest, QuickSecondClickCountsUp) {
    Box("a", {0, 0, 100, 100});
    auto* recorder = scene().Find("a")->GetComponent<EventRecorder>();
    events->Click({50, 50});
    // A tenth of a second between clicks counts as a double click; the half second further down is
    // too long, and the count starts at 1 again.
    engine.Step(0.1f);
    events->Click({50, 50});
    EXPECT_EQ(recorder->clickCount, 2);
    engine.Step(0.5f);
    events->Click({50, 50});
    EXPECT_EQ(recorder->clickCount, 1);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    Image& outer = Box("outer", {0, 0, 300, 300});
    Box(outer.gameObject(), "inner", {100, 100, 100, 100});
    Box("other", {400, 0, 100, 100});

    events->PointerMove({50, 50});
    EXPECT_EQ(log, (Log{"outer enter"}));
    log.clear();
    // Into a child: the parent is not left.
    events->PointerMove({150, 150});
    EXPECT_EQ(log, (Log{"inner enter"}));
    log.clear();
    // Straight to an unrelated object: the child and then its parent are left.
    events->PointerMove({450, 50});
    EXPECT_EQ(log, (Log{"inner exit", "outer exit", "other enter"}));
    log.clear();
    // Nothing lies at this point, so there is an exit with no enter after it.
    events->PointerMove({700, 500});
    EXPECT_EQ(log, (Log{"other exit"}));
}

TEST_F(EventSystemTest, AFingerLeavesWhenLifted) {
    Box("a", {0, 0, 100, 100});
    // Pointer 0 is a finger. Unlike the default pointer, which stays over the object after a
    // click, it is gone once lifted: an exit follows the click, and its data can no longer be
    // looked up.
    events->PointerDown({50, 50}, 0);
    events->PointerUp({50, 50}, 0);
    EXPECT_EQ(log, (Log{"a enter", "a down", "a up", "a click", "a exit"}));
    EXPECT_EQ(events->GetPointerData(0), nullptr);
}

TEST_F(EventSystemTest, DragStartsPastTheThreshold) {
    Box("handle", {0, 0, 200, 200});
    events->PointerDown({50, 50});
    events->PointerMove({55, 55});  // about 7 pixels: below the threshold of 10
    EXPECT_EQ(log, (Log{"handle enter", "handle down"}));
    // About 14 pixels from the press, past the threshold. The same move sends both the begin and
    // the first drag; the next move adds the second one.
    events->PointerMove({60, 60});
    events->PointerMove({70, 60});
    events->PointerUp({70, 60});
    // The drag stayed on the pressed object, so the click still follows.
    EXPECT_EQ(log, (Log{"handle enter", "handle down", "handle begin-drag", "handle drag", "handle drag",
                        "handle up", "handle click", "handle end-drag"}));
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheButtonUnderThePointer) {
    RectTransform& view = Child("view", {800, 600});
    view.Stretch();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    view.gameObject().AddComponent<Image>();
    RectTransform& content = Child(view.gameObject(), "content", {800, 2000});
    scroll.content = &content;
    // Only vertical scrolling is left, so the sideways part of a drag could not move the content.
    scroll.horizontal = false;
    Image& item = Box(content.gameObject(), "item", {0, 900, 200, 100}, false);
    auto& button = item.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // Taken from the item's real corner, 10 units inside it, so the test need not work out where
    // the scroll view places its content.
    const Vector2 start = item.rectTransform().GetWorldCorners()[0] + Vector3(10, 10, 0);
    events->PointerDown(start);
    EXPECT_TRUE(button.isPointerDown());
    // Forty pixels is well past the threshold, so the scroll view above the button takes the drag
    // over.
    events->PointerMove(start + Vector2(0, 40));
    // The button got its release when the drag began.
    EXPECT_FALSE(button.isPointerDown());
    events->PointerUp(start + Vector2(0, 40));
    EXPECT_EQ(clicks, 0);
    // The content follows the full 40 pixels; the distance used up by the threshold is not lost.
    EXPECT_NEAR(content.anchoredPosition().y, 40.0f, 0.01f);

    // The item moved up by 40 with the content, so this point is 10 + 45 - 40 = 15 units above its
    // lower edge. The button must work as usual after the cancelled press.
    events->Click(start + Vector2(0, 45));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MasksClipPointerHits) {
    Image& viewport = Box("viewport", {0, 0, 100, 100}, false);
    viewport.gameObject().AddComponent<RectMask2D>();
    Box(viewport.gameObject(), "wide", {0, 0, 300, 50});
    EXPECT_EQ(HitNames({50, 25}), (std::vector<std::string>{"wide", "viewport"}));
    // The point is inside the wide image, which reaches to x 300, but outside the viewport that
    // ends at 100.
    EXPECT_TRUE(HitNames({200, 25}).empty());
}

TEST_F(EventSystemTest, UIIsInFrontOfColliders) {
    MainCamera();
    Crate("crate");
    const Vector2 centre(400, 300);
    ASSERT_EQ(HitNames(centre), (std::vector<std::string>{"crate"}));
    // The crate is hit, yet a collider does not count as UI.
    EXPECT_FALSE(events->IsPointerOverUI(centre));
    events->Click(centre);
    EXPECT_EQ(PointerEvents(log), (Log{"crate enter", "crate down", "crate up", "crate click"}));

    log.clear();
    Box("hud", {350, 250, 100, 100});
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"hud", "crate"}));
    EXPECT_TRUE(events->IsPointerOverUI(centre));
    events->PointerDown(centre);
    // The pointer has not moved. The press casts its ray anew and finds the new image in front, so
    // the crate is left and the image entered before the press is sent.
    EXPECT_EQ(PointerEvents(log), (Log{"crate exit", "hud enter", "hud down"}));
}

TEST_F(EventSystemTest, PhysicsRaycasterHonoursItsEventMask) {
    Camera& camera = MainCamera();
    SceneObject& crate = Crate("crate");
    // The layer after "Ignore Raycast", so it is the mask below and not that layer which hides the
    // crate.
    crate.SetLayer(Layers::NameToLayer("Ignore Raycast") + 1);
    // Every bit is set except the one for the crate's layer.
    camera.GetComponent<PhysicsRaycaster>()->eventMask = ~(1 << crate.layer());
    EXPECT_TRUE(HitNames({400, 300}).empty());
    camera.GetComponent<PhysicsRaycaster>()->eventMask = ~0;
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"crate"}));
}

// A trigger volume in front of the crate lets the ray on to it.
TEST_F(EventSystemTest, PointerRaysPassTriggerVolumes) {
    MainCamera();
    SceneObject& volume = scene().CreateObject("volume");
    volume.transform().SetPosition({0, 0, 5});
    // Its near face is at z 3.5, well before the crate's at 9. The first check shows that it is
    // hit as a solid box, so the second can only differ because of the trigger flag.
    volume.AddComponent<BoxCollider>().size = {3, 3, 3};
    Crate("crate");
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"volume", "crate"}));
    volume.GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"crate"}));
}

TEST_F(EventSystemTest, CollidersGetMouseCallbacksWhateverUIIsInFront) {
    MainCamera();
    Crate("crate");
    Box("hud", {350, 250, 100, 100}, false);
    // Starts away from the crate, so that the next move is a real crossing onto it.
    events->PointerMove({0, 0});
    events->PointerMove({400, 300});
    events->PointerDown({400, 300});
    // One pixel is enough for a mouse drag, whereas a pointer drag would need to pass the
    // threshold.
    events->PointerMove({401, 300});
    events->PointerUp({401, 300});
    events->PointerMove({0, 0});
    // The log is compared unfiltered: with the image in front, the crate gets no pointer events at
    // all, only the mouse callbacks.
    EXPECT_EQ(log, (Log{"crate mouse-enter", "crate mouse-down", "crate mouse-drag", "crate mouse-up",
                        "crate mouse-exit"}));
}

TEST_F(EventSystemTest, WorldSpaceCanvasTakesPointerRaysThroughItsCamera) {
    Camera& camera = MainCamera();
    SceneObject& world = scene().CreateObject("WorldCanvas");
    auto& worldCanvas = world.AddComponent<Canvas>();
    worldCanvas.renderMode = RenderMode::WorldSpace;
    worldCanvas.worldCamera = &camera;
    world.AddComponent<GraphicRaycaster>();
    RectTransform& rect = RectTransform::Of(world);
    rect.SetSizeDelta({200, 100});
    world.transform().SetPosition({0, 0, 5});
    // Scaled by 0.01, the 200 x 100 canvas is 2 x 1 units in the world, small enough to leave the
    // screen's corners free.
    world.transform().SetLocalScale(Vector3(0.01f));
    Box(world, "panel", {0, 0, 200, 100});

    const auto hits = events->RaycastAll({400, 300});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "panel");
    // The distance runs from the camera's near plane, not from the camera itself, hence the
    // subtraction.
    EXPECT_NEAR(hits[0].distance, 5.0f - camera.nearClipPlane, 1e-3f);
    EXPECT_TRUE(HitNames({5, 5}).empty());

    // Seen from behind, the panel is not hit.
    world.transform().SetRotation(Euler({0, 180, 0}));
    // The ray still crosses the panel's rectangle, so only the side it faces can explain the miss.
    EXPECT_TRUE(HitNames({400, 300}).empty());
}

// Elements of one world canvas are ordered by drawing, whatever their own distances: a button
// a little behind its panel's backdrop (float noise on a turned panel does the same) still takes
// the press. Separate canvases are ordered by their distance.
TEST_F(EventSystemTest, WorldSpaceHitsOrderByCanvasDistanceThenDrawing) {
    Camera& camera = MainCamera();
    // Builds one canvas of 2 x 1 world units facing the camera at the given depth, so the canvases
    // differ in nothing but name and distance.
    auto worldPanel = [&](const std::string& name, float z) -> SceneObject& {
        SceneObject& world = scene().CreateObject(name);
        auto& canvas = world.AddComponent<Canvas>();
        canvas.renderMode = RenderMode::WorldSpace;
        canvas.worldCamera = &camera;
        world.AddComponent<GraphicRaycaster>();
        RectTransform::Of(world).SetSizeDelta({200, 100});
        world.transform().SetPosition({0, 0, z});
        world.transform().SetLocalScale(Vector3(0.01f));
        return world;
    };
    SceneObject& panel = worldPanel("Panel", 5);
    Box(panel, "backdrop", {0, 0, 200, 100});
    Transform& button = Box(panel, "button", {50, 25, 100, 50}).transform();
    // Fifty local units at a scale of 0.01 are 0.5 in the world, which puts the button at z 5.5
    // behind its backdrop at 5.
    button.SetLocalPosition(button.localPosition() + Vector3(0, 0, 50));
    Box(worldPanel("Front", 3), "front", {0, 0, 200, 100});

    // Sorting by distance alone would give front, backdrop, button.
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"front", "button", "backdrop"}));
}

TEST_F(EventSystemTest, PressSelectsAndAPressElsewhereDeselects) {
    Image& image = Box("button", {0, 0, 100, 100}, false);
    image.gameObject().AddComponent<Button>();
    Box("background", {200, 0, 100, 100}, false);
    events->Click({50, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), &image.gameObject());
    // The second image has no button on it, so the press finds nothing to select and clears the
    // selection.
    events->Click({250, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, GazeSendsFocusAndClicksToTheNearestHandler) {
    SceneObject& button3d = scene().CreateObject("button3d");
    button3d.AddComponent<EventRecorder>(log);
    // The icon has no handler of its own; gazing at it must reach the object above it.
    SceneObject& icon = button3d.CreateChild("icon");
    SceneObject& other = scene().CreateObject("other");
    other.AddComponent<EventRecorder>(log);

    EXPECT_FALSE(EventSystem::IsHeadMountedDisplayActive());
    events->SetHeadMountedDisplayActive(true);
    EXPECT_TRUE(EventSystem::IsHeadMountedDisplayActive());

    events->SetGazeTarget(&icon);
    events->GazeClick();
    // Setting the same target again is expected to leave no trace in the log: no second
    // focus-enter and no exit.
    events->SetGazeTarget(&icon);
    events->SetGazeTarget(&other);
    events->SetGazeTarget(nullptr);
    // With no target the click goes nowhere, which is why the log holds a single input-clicked.
    events->GazeClick();
    EXPECT_EQ(log, (Log{"button3d focus-enter", "button3d input-clicked", "button3d focus-exit",
                        "other focus-enter", "other focus-exit"}));
}

TEST_F(EventSystemTest, ReadsTheMouseFromInputEachFrame) {
    Input::Install(engine);
    events->readInput = true;
    Image& image = Box("button", {0, 0, 100, 100}, false);
    auto& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    Input::FeedMouseMove({50, 50});
    Input::FeedMouseButton(0, true);
    // Press and release both arrive before the next frame. The button is still down after the
    // first step and clicked after the second, so a click shorter than a frame is spread over two
    // and not lost.
    Input::FeedMouseButton(0, false);
    engine.Step(0.016f);
    EXPECT_TRUE(button.isPointerDown());
    engine.Step(0.016f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.isPointerInside());
    EXPECT_TRUE(events->IsPointerOverUI());

    // Moving away with no button pressed must be noticed on the next step as well.
    Input::FeedMouseMove({300, 300});
    engine.Step(0.016f);
    EXPECT_FALSE(button.isPointerInside());
    EXPECT_FALSE(events->IsPointerOverUI());
}

TEST_F(EventSystemTest, ADestroyedObjectUnderThePointerIsForgotten) {
    Image& image = Box("doomed", {0, 0, 100, 100});
    events->PointerDown({50, 50});
    scene().Destroy(&image.gameObject());
    // No engine step runs in this test, so the pending destruction is carried out by hand, between
    // the press and the release.
    scene().ProcessDestroys();
    events->PointerUp({50, 50});
    events->PointerMove({60, 60});
    // Release and move still arrive at the old place, but add no line for the object that is gone.
    EXPECT_EQ(log, (Log{"doomed enter", "doomed down"}));
}

}  // namespace
}  // namespace engine::test
