// The slide panel's move and resize handles on a panel in front of the active camera: resize steps
// scaled by the frame time with their floor, only sideways drags resizing, a move that keeps the
// grab point under the pointer, one stored sync per release (checked on the content-service
// fixture), nothing at all while the head-mounted display is active, and the move handle's marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/training/placement/PlacementScene.h"
#include "training/handles/MovePanel.h"
#include "training/handles/PanelPosition.h"
#include "training/handles/ScalePanel.h"

namespace placement_test {
namespace {

using engine::Vector2;
using velmora::MovePanel;
using velmora::ScalePanel;

// One resize step: an offset of 0.005 times a frame of 1/60 s. The fixture sets no offset on its
// handles, so the drag tests also pin 0.005 as their default.
constexpr float kStepAt60Hz = 0.005f / 60.0f;  // about 0.0000833
// Well above the floor of 0.002, so a single shrinking step from here is not cut short.
constexpr float kPanelScale = 0.01f;

class HandlesTest : public PlacementScene {
protected:
    HandlesTest() {
        // The panel id and the section set here come back in the stored record as "id", "panelId"
        // and "TrainingSectionID", which the release test compares.
        deck_->currentuid = PanelId();
        velmora::TrainingDataContainerClass step;
        step.trainingSectionId = kSection;
        runner_->CurrentTrainingData = step;

        panel_ = &deck_->gameObject();
        panel_->transform().SetPosition(Vector3(0.0f, 1.0f, 5.0f));
        panel_->transform().SetLocalScale(Vector3(kPanelScale));
        engine::SceneObject& moveHandle = panel_->CreateChild("MoveHandle");
        // Because the handle is off the centre, a move that put the panel's centre under the
        // pointer would fail the grab-point test.
        moveHandle.transform().SetPosition(Vector3(0.5f, 1.25f, 5.0f));  // above and right of the centre
        move_ = &moveHandle.AddComponent<MovePanel>();
        move_->refObj = panel_;
        move_->mouseCursorMobile = &panel_->CreateChild("Marker").AddComponent<engine::RectTransform>();
        move_->mouseCursorMobile->gameObject().SetActive(false);
        // Both resize handles act on the same panel and differ in their direction. Each has its
        // own gazed and pressed objects, hidden at first, so a test can tell which handle reacted.
        for (const auto direction : {ScalePanel::scaleDirection::left, ScalePanel::scaleDirection::right}) {
            auto& handle = panel_->CreateChild("ScaleHandle").AddComponent<ScalePanel>();
            handle.refObj = panel_;
            handle.direction = direction;
            handle.m_GazedImage = &panel_->CreateChild("Gazed");
            handle.m_pressedObj = &panel_->CreateChild("Pressed");
            handle.m_GazedImage->SetActive(false);
            handle.m_pressedObj->SetActive(false);
            (direction == ScalePanel::scaleDirection::left ? left_ : right_) = &handle;
        }
        Frame();  // the frame time of the drags below: 1/60 s
    }

    static engine::PointerEventData At(const Vector2& position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }
    // The first point is the press and each further one a drag; there is no release, so the caller
    // can go on dragging or send OnPointerUp itself. The path must not be empty. No frame is
    // stepped in between, so every drag sees the same frame time.
    void Drag(ScalePanel& handle, const std::vector<Vector2>& path) {
        auto press = At(path.front());
        handle.OnPointerDown(press);
        for (std::size_t i = 1; i < path.size(); ++i) {
            auto drag = At(path[i]);
            handle.OnDrag(drag);
        }
    }
    // Reading x is enough, as the panel starts with equal components and a step changes all three
    // by the same amount.
    float Scale() const { return panel_->transform().localScale().x; }

    engine::SceneObject* panel_ = nullptr;
    MovePanel* move_ = nullptr;
    ScalePanel* left_ = nullptr;
    ScalePanel* right_ = nullptr;
};

TEST_F(HandlesTest, AResizeStepIsTheOffsetTimesTheClampedFrameTimeWithAFloor) {
    const Vector3 offset(0.005f);
    // The frame time is clamped to 0 to 1 s: 2 s gives 0.01 + 0.005 * 1 = 0.015, and -0.5 s
    // changes nothing. For the floor, 0.00205 - 0.0000833 is about 0.00197, below 0.002, and then
    // all three components become 0.002, even the two that were at 0.5.
    const struct {
        const char* name;
        Vector3 scale;
        bool grow;
        float frameTime;
        Vector3 expected;
    } cases[] = {
        {"grow at 60 Hz", Vector3(0.01f), true, 1 / 60.0f, Vector3(0.01f + kStepAt60Hz)},
        {"shrink at 60 Hz", Vector3(0.01f), false, 1 / 60.0f, Vector3(0.01f - kStepAt60Hz)},
        {"per component",
         {0.01f, 0.02f, 0.03f},
         true,
         1 / 60.0f,
         {0.01f + kStepAt60Hz, 0.02f + kStepAt60Hz, 0.03f + kStepAt60Hz}},
        {"shrink below the floor", {0.00205f, 0.5f, 0.5f}, false, 1 / 60.0f, Vector3(0.002f)},
        {"shrink onto the floor", Vector3(0.002f), false, 1 / 60.0f, Vector3(0.002f)},
        {"growing has no bound", Vector3(50.0f), true, 1 / 60.0f, Vector3(50.0f + kStepAt60Hz)},
        {"a long frame counts as one second", Vector3(0.01f), true, 2.0f, Vector3(0.015f)},
        {"a negative frame time counts as none", Vector3(0.01f), false, -0.5f, Vector3(0.01f)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(ScalePanel::StepScale(c.scale, offset, c.grow, c.frameTime), c.expected, 1e-6f))
            << c.name;
}

TEST_F(HandlesTest, OutwardDragsGrowInwardDragsShrinkAndVerticalDragsChangeNothing) {
    const struct {
        const char* name;
        bool right;
    } handles[] = {{"right handle", true}, {"left handle", false}};
    for (const auto& h : handles) {
        SCOPED_TRACE(h.name);
        ScalePanel& handle = h.right ? *right_ : *left_;
        // Outward is away from the panel's middle, so the same movement that grows the panel on
        // one handle shrinks it on the other.
        const float outward = h.right ? 10.0f : -10.0f;
        // Both handles share the panel, so the scale is put back before each round.
        panel_->transform().SetLocalScale(Vector3(kPanelScale));
        Drag(handle, {{640, 360}, {640 + outward, 360}});
        EXPECT_NEAR(Scale(), kPanelScale + kStepAt60Hz, 1e-7f);
        EXPECT_TRUE(handle.isFocus);
        // For the right handle this goes from 650 back to 645, which is still to the right of the
        // press at 640 and yet shrinks the panel. The direction is therefore taken from the
        // previous drag, not from the press. Moving 5 pixels undoes a step made by 10, so the
        // distance does not count either.
        auto inward = At({640 + outward / 2, 360});
        handle.OnDrag(inward);
        EXPECT_NEAR(Scale(), kPanelScale, 1e-7f);
        // Straight down, then up again: no horizontal movement, no change.
        for (const float y : {300.0f, 200.0f, 360.0f}) {
            // The x stays where the last drag left it, so the horizontal movement is exactly zero,
            // however far y jumps.
            auto vertical = At({640 + outward / 2, y});
            handle.OnDrag(vertical);
        }
        EXPECT_NEAR(Scale(), kPanelScale, 1e-7f);
    }
}

TEST_F(HandlesTest, AMoveKeepsTheGrabPointUnderThePointer) {
    const engine::Camera& camera = *camera_;
    // The z of a screen point is its depth. It is used again to turn the press into a world point,
    // so the grabbed point lies in the plane at the handle's depth.
    const Vector3 handleOnScreen = camera.WorldToScreenPoint(move_->transform().position());
    // The press is a little off the handle's own position. A move that snapped the handle to the
    // pointer would miss by these 12 and 7 pixels, far more than the tolerance of 0.01.
    const Vector2 pressAt(handleOnScreen.x + 12.0f, handleOnScreen.y - 7.0f);
    const Vector3 grabbed = camera.ScreenToWorldPoint(Vector3(pressAt, handleOnScreen.z));
    const Vector3 before = panel_->transform().position();

    auto press = At(pressAt);
    move_->OnPointerDown(press);
    for (const Vector2 pointer : {Vector2(300, 200), Vector2(900, 500), Vector2(100, 650)}) {
        auto drag = At(pointer);
        move_->OnDrag(drag);
        EXPECT_TRUE(move_->isFocus);
        // The panel moves without turning, so the grabbed point has shifted by the same amount as
        // the panel. Projected back, it must land on the pointer.
        const Vector3 moved = grabbed + (panel_->transform().position() - before);
        const Vector3 onScreen = camera.WorldToScreenPoint(moved);
        EXPECT_NEAR(onScreen.x, pointer.x, 0.01f);
        EXPECT_NEAR(onScreen.y, pointer.y, 0.01f);
        EXPECT_NEAR(onScreen.z, handleOnScreen.z, 1e-3f);  // in the plane at the handle's depth
    }
}

TEST_F(HandlesTest, EachReleaseStoresThePlacementOnceRelativeToTheModel) {
    const struct {
        const char* name;
        bool resize;
        std::vector<Vector2> path;
    } releases[] = {
        {"a move released where it was pressed", false, {{640, 360}}},
        {"a move", false, {{640, 360}, {700, 300}, {760, 420}}},
        {"a resize", true, {{640, 360}, {660, 360}, {680, 360}}},
    };
    // A running total across the three releases. Each adds one POST and then one GET, so the
    // expected counts are 2, 4 and 6.
    std::size_t requests = 0;
    for (const auto& r : releases) {
        SCOPED_TRACE(r.name);
        if (r.resize) {
            Drag(*right_, r.path);
            auto up = At(r.path.back());
            right_->OnPointerUp(up);
        } else {
            // With a path of one point no drag is sent, and the release alone must still store the
            // placement.
            auto press = At(r.path.front());
            move_->OnPointerDown(press);
            for (std::size_t i = 1; i < r.path.size(); ++i) {
                auto drag = At(r.path[i]);
                move_->OnDrag(drag);
            }
            auto up = At(r.path.back());
            move_->OnPointerUp(up);
            EXPECT_FALSE(move_->isFocus);
        }
        requests += 2;
        ASSERT_TRUE(WaitForRequests(requests));
        const std::vector<std::string> kinds = PlacementRequests();
        // The wait above ends once enough requests have arrived; the exact count then shows that
        // the release did not send more than its two.
        EXPECT_EQ(kinds.size(), requests);
        EXPECT_EQ(kinds[requests - 2], "POST");
        EXPECT_EQ(kinds[requests - 1], "GET");

        const nlohmann::json stored = ServiceList();
        // There is still one record after the second and third release, so a later sync replaces
        // the panel's record and adds no further one.
        ASSERT_EQ(stored.size(), 1u);
        const nlohmann::json& record = stored[0];
        EXPECT_EQ(record["id"], PanelId());
        EXPECT_EQ(record["panelId"], PanelId());
        EXPECT_EQ(record["PartitionId"], "velmora");
        EXPECT_EQ(record["ProjectID"], kProject);
        EXPECT_EQ(record["SpaceId"], kFloor);
        EXPECT_EQ(record["TrainingSectionID"], kSection);
        // The location is stored in the model's own space, so the world position is converted
        // before it is compared. Further down the stored point is turned back into world space to
        // show that the panel was not moved by the sync.
        const Vector3 local = model_->transform().InverseTransformPoint(panel_->transform().position());
        const Vector3 storedLocal(record["Location"]["x"].get<float>(), record["Location"]["y"].get<float>(),
                                  record["Location"]["z"].get<float>());
        EXPECT_TRUE(Near(storedLocal, local));
        EXPECT_NEAR(record["panelScale"]["x"].get<float>(), Scale(), 1e-7f);
        // The deck stays where the handle left it.
        EXPECT_TRUE(Near(model_->transform().TransformPoint(storedLocal), panel_->transform().position()));
    }
}

TEST_F(HandlesTest, NothingReactsWhileTheHeadMountedDisplayIsActive) {
    events_->SetHeadMountedDisplayActive(true);
    const Vector3 position = panel_->transform().position();
    auto press = At({640, 360});
    // The drag runs sideways as well as up or down, so it would move the panel and resize it if a
    // handle reacted.
    auto drag = At({900, 100});
    move_->OnPointerDown(press);
    move_->OnDrag(drag);
    move_->OnPointerUp(drag);
    for (ScalePanel* handle : {left_, right_}) {
        handle->OnPointerDown(press);
        handle->OnDrag(drag);
        handle->OnPointerUp(drag);
        EXPECT_FALSE(handle->isFocus);
        EXPECT_FALSE(handle->m_pressedObj->activeSelf());
    }
    EXPECT_TRUE(Near(panel_->transform().position(), position));
    EXPECT_FLOAT_EQ(Scale(), kPanelScale);
    // Frames are run first so that a request sent with a delay would also be seen; checking at
    // once could pass too early.
    SettleFrames();
    EXPECT_TRUE(PlacementRequests().empty());
}

TEST_F(HandlesTest, TheMoveMarkerShowsOverTheHandleAndStaysDuringADrag) {
    engine::SceneObject& marker = move_->mouseCursorMobile->gameObject();
    auto at = At({640, 360});
    // Entering the handle is enough to show the marker and make the handle ready; no press is
    // needed.
    move_->OnPointerEnter(at);
    EXPECT_TRUE(move_->isReadytoDrag);
    EXPECT_TRUE(marker.activeSelf());

    move_->OnPointerDown(at);
    auto drag = At({700, 360});
    move_->OnDrag(drag);
    move_->OnPointerExit(drag);  // the pointer may leave the handle while dragging
    EXPECT_TRUE(marker.activeSelf());
    move_->OnPointerUp(drag);
    // The same exit that left the marker alone during the drag hides it now, because the release
    // has ended the drag.
    move_->OnPointerExit(drag);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(move_->isReadytoDrag);
}

TEST_F(HandlesTest, PanelPositionKeepsItsObjectInFrontOfTheCamera) {
    camera_->transform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    // After the quarter turn the camera's forward no longer runs along the world's z axis, so an
    // offset applied in world axes would put the object in the wrong place.
    camera_->transform().SetRotation(engine::AngleAxis(90.0f, Vector3(0.0f, 1.0f, 0.0f)));
    auto& follower = scene().CreateObject("Follower").AddComponent<velmora::PanelPosition>();
    follower.m_PositionOffset = Vector3(5.0f, 5.0f, 2.0f);  // only z counts
    Frame();
    EXPECT_TRUE(Near(follower.transform().position(),
                     Vector3(1.0f, 2.0f, 3.0f) + camera_->transform().forward() * 2.0f));
    // The test does not assign a camera; the component has found the active one by itself within
    // the single frame.
    EXPECT_EQ(follower.m_MainCamera.Get(), &camera_->gameObject());
}

}  // namespace
}  // namespace placement_test
