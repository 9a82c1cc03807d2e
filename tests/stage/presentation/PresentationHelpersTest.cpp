/*
 * Checks small presentation components, mostly by building a scene by hand, stepping frames and
 * comparing poses, sizes or colours with worked values. Most components act during a step, so
 * their fields are set first and the results read afterwards. The colour fade has its own fixture,
 * which needs two materials in place before its object is switched on. Collider fitting is a
 * direct call, and the interpolated vector needs no engine at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "stage/presentation/BoundingBoxVisualizer.h"
#include "stage/presentation/CircleDraw.h"
#include "stage/presentation/ColliderToFit.h"
#include "stage/presentation/ColorTransition.h"
#include "stage/presentation/CustomBillboardParent.h"
#include "stage/presentation/FaceCamera.h"
#include "stage/presentation/LookAtTarget.h"
#include "stage/presentation/Vector3Interpolated.h"
#include "tests/stage/presentation/PresentationTestScene.h"

namespace velmora::test {
namespace {

class PresentationHelpersTest : public PresentationTestScene {};

// The line has one point more than it has segments, because the last point repeats the first to
// close the shape.
TEST_F(PresentationHelpersTest, CircleDrawDrawsAClosedEllipseStartingAtTwentyDegrees) {
    struct Case {
        int segments;
        float xradius;
        float yradius;
    };
    for (const Case& row : {Case{50, 5, 5}, Case{4, 2, 1}}) {
        SCOPED_TRACE(row.segments);
        engine::SceneObject& object = scene().CreateObject("Ring");
        // Off the origin, so points computed in world space would miss the expected values.
        object.transform().SetPosition({3, 1, 0});
        auto& line = object.AddComponent<engine::LineRenderer>();
        auto& circle = object.AddComponent<CircleDraw>();
        circle.segments = row.segments;
        circle.xradius = row.xradius;
        circle.yradius = row.yradius;
        Frame();
        ASSERT_EQ(line.positionCount(), row.segments + 1);
        EXPECT_FALSE(line.useWorldSpace) << "points in the object's own space";
        const float first = glm::radians(20.0f);
        ExpectNear(line.GetPosition(0), {std::sin(first) * row.xradius, 0, std::cos(first) * row.yradius});
        ExpectNear(line.GetPosition(row.segments), line.GetPosition(0));
        // Each point is 360 / segments degrees further on. With 4 segments and radii 2 and 1,
        // point 1 lies at 110 degrees, about (1.88, 0, -0.34).
        const float second = glm::radians(20.0f + 360.0f / static_cast<float>(row.segments));
        ExpectNear(line.GetPosition(1), {std::sin(second) * row.xradius, 0, std::cos(second) * row.yradius});
    }
}

// Two materials on the target: "Glass (Instance)" is matched by "Glass"; "Wood" is not.
class ColorTransitionTest : public PresentationTestScene {
protected:
    ColorTransitionTest() {
        engine::SceneObject& object = scene().CreateObject("Model");
        // Kept inactive until both materials and the transition time are set, so the fade finds
        // them when the object is switched on.
        object.SetActive(false);
        renderer = &Box(object, {1, 1, 1}, "Glass (Instance)");
        shared = renderer->materials[0];
        shared->SetColor("_Color", {1, 1, 1, 1});
        auto wood = std::make_shared<engine::Material>();
        wood->name = "Wood";
        wood->SetColor("_Color", {0, 0, 1, 1});
        renderer->materials.push_back(wood);
        fade = &object.AddComponent<ColorTransition>();
        fade->TransitionTime = 1.0f;
        object.SetActive(true);
    }
    // Goes through the renderer's list each time, so it reads the material in use now and not the
    // one kept in shared.
    engine::Color ColorOf(int slot) const { return renderer->materials[slot]->GetColor("_Color"); }

    engine::MeshRenderer* renderer = nullptr;
    engine::MaterialPtr shared;
    ColorTransition* fade = nullptr;
};

TEST_F(ColorTransitionTest, AFadeBlendsTheNamedMaterialsOverTheTransitionTime) {
    EXPECT_NE(renderer->materials[0], shared) << "the renderer's materials are its own copies";
    ASSERT_EQ(fade->mData.size(), 2u);
    EXPECT_EQ(fade->mData[0].Name, "Glass");
    Frame();
    EXPECT_EQ(ColorOf(0), (engine::Color{1, 1, 1, 1})) << "nothing runs before a fade starts";

    // Green and alpha both go from 1 to 0 over one second, so two quarter-second frames leave them
    // at 0.5. Red is 1 at both ends and would show nothing.
    fade->StartTransition({1, 0, 0, 0}, "Glass");
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_NEAR(ColorOf(0).g, 0.5f, 1e-4f);
    EXPECT_NEAR(ColorOf(0).a, 0.5f, 1e-4f);
    // Brings the total to 1.25 s. The exact comparison below shows that the colour stops at its
    // target and does not run past it.
    Frame(0.75f);
    EXPECT_EQ(ColorOf(0), (engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(ColorOf(1), (engine::Color{0, 0, 1, 1})) << "the other name is untouched";
    // The fade wrote to the renderer's copy, so other users of the shared material would see no
    // change.
    EXPECT_EQ(shared->GetColor("_Color"), (engine::Color{1, 1, 1, 1}));
}

TEST_F(ColorTransitionTest, AnEmptyNameFadesEveryMaterialAndAnUnknownOneNone) {
    // No material has this name. Two seconds is twice the transition time, so any fade would have
    // shown by then.
    fade->StartTransition({0, 1, 0, 1}, "Marble");
    Frame(2.0f);
    EXPECT_EQ(ColorOf(0), (engine::Color{1, 1, 1, 1}));
    fade->StartTransition({0, 1, 0, 1}, "");
    Frame(2.0f);
    EXPECT_EQ(ColorOf(0), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(ColorOf(1), (engine::Color{0, 1, 0, 1}));
}

TEST_F(ColorTransitionTest, ASmoothFadeEasesInAndOut) {
    fade->SmoothTransition = true;
    fade->StartTransition({0, 0, 0, 1}, "Glass");
    Frame(0.25f);
    // At a quarter of the time the eased part is (1 - cos 45°) / 2, about 0.146, so red is about
    // 0.854. A linear fade would give 0.75.
    const float eased = (1.0f - std::cos(0.25f * 3.14159265f)) / 2.0f;
    EXPECT_NEAR(ColorOf(0).r, 1.0f - eased, 1e-4f);
}

TEST_F(PresentationHelpersTest, ColliderToFitWrapsTheActiveRenderersInWorldUnits) {
    engine::SceneObject& parent = scene().CreateObject("Furniture");
    parent.transform().SetPosition({10, 0, 0});
    engine::SceneObject& seat = parent.CreateChild("Seat");
    seat.transform().SetPosition({10, 0.5f, 0});
    Box(seat, {1, 1, 1});
    engine::SceneObject& back = parent.CreateChild("Back");
    back.transform().SetPosition({10, 1.5f, -0.5f});
    Box(back, {1, 1, 0.2f});
    engine::SceneObject& hidden = parent.CreateChild("Hidden");
    hidden.transform().SetPosition({30, 0, 0});
    Box(hidden, {1, 1, 1});
    // Far off at x = 30, this box would stretch the collider to about 20 units if inactive
    // renderers counted.
    hidden.SetActive(false);

    ColliderToFit::FitColliderToChildren(parent);
    auto* collider = parent.GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // The seat spans y 0 to 1 and z -0.5 to 0.5, the back y 1 to 2 and z -0.6 to -0.4. Together
    // that is 2 high and 1.1 deep, with the middle at z = -0.05. The centre is relative to the
    // parent, so its x is 0 and not 10.
    ExpectNear(collider->center, {0, 1, -0.05f});
    ExpectNear(collider->size, {1, 2, 1.1f});

    engine::SceneObject& empty = scene().CreateObject("Empty");
    empty.transform().SetPosition({4, 4, 4});
    ColliderToFit::FitColliderToChildren(empty);
    // With no renderers the object still gets a collider, of zero size and centred on the object
    // itself, not on the world origin.
    ExpectNear(empty.GetComponent<engine::BoxCollider>()->size, {0, 0, 0});
    ExpectNear(empty.GetComponent<engine::BoxCollider>()->center, {0, 0, 0});
}

TEST_F(PresentationHelpersTest, BoundingBoxVisualizerCoversItsSource) {
    engine::SceneObject& source = scene().CreateObject("Model");
    // The source has no renderer of its own and sits apart from the part, so the box has to come
    // from the child: its centre becomes the position and its size the scale.
    engine::SceneObject& part = source.CreateChild("Part");
    part.transform().SetPosition({2, 1, 0});
    Box(part, {2, 2, 4});
    auto& box = scene().CreateObject("Outline").AddComponent<BoundingBoxVisualizer>();
    box.source = source;
    Frame();
    ExpectNear(box.transform().position(), {2, 1, 0});
    ExpectNear(box.transform().localScale(), {2, 2, 4});
}

TEST_F(PresentationHelpersTest, FaceCameraLooksAwayFromTheCamera) {
    engine::Camera& camera = MainCamera({0, 0, 0});
    // The roll puts the camera's up on -x, so the two up rules give different results.
    camera.transform().SetEulerAngles({0, 0, 90});
    struct Case {
        const char* name;
        bool worldUp;
        bool cameraUp;
        Vector3 offset;
        Vector3 up;
    };
    const Case cases[] = {
        {"world up", false, false, {0, 0, 0}, {0, 1, 0}},
        {"camera up", false, true, {0, 0, 0}, {-1, 0, 0}},
        {"yaw only", true, false, {0, 0, 0}, {0, 1, 0}},
        {"turned by the offset", false, false, {0, 90, 0}, {0, 1, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        engine::SceneObject& object = scene().CreateObject(row.name);
        object.transform().SetPosition({0, 3, 4});
        auto& face = object.AddComponent<FaceCamera>();
        face.forceToWorldUp = row.worldUp;
        face.forceCameraUp = row.cameraUp;
        face.rotationOffset = row.offset;
        Frame();
        // The object is at (0, 3, 4) from the camera, a distance of 5, hence (0, 0.6, 0.8). Yaw
        // only drops the height and leaves (0, 0, 1).
        const Vector3 away = row.worldUp ? Vector3(0, 0, 1) : Vector3(0, 0.6f, 0.8f);
        const Vector3 forward = object.transform().forward();
        if (row.offset.y == 0.0f)
            ExpectNear(forward, away);
        else
            EXPECT_NEAR(glm::dot(forward, away), 0.0f, 1e-4f) << "a quarter turn off";
        // A loose bound, because an object pitched along (0, 0.6, 0.8) has its up at (0, 0.8,
        // -0.6), which is 0.8 along world up. The wrong up axis would give about 0.
        EXPECT_GT(glm::dot(object.transform().up(), row.up), 0.5f);
        scene().Destroy(&object);
    }
}

TEST_F(PresentationHelpersTest, CustomBillboardParentFacesAwayFromTheCameraHorizontally) {
    MainCamera({0, 5, 0});
    engine::SceneObject& object = scene().CreateObject("Panel");
    object.transform().SetPosition({3, 1, 4});
    object.AddComponent<CustomBillboardParent>();
    Frame();
    // The height difference is dropped: (3, 0, 4) divided by its length 5.
    ExpectNear(object.transform().forward(), {0.6f, 0, 0.8f});
}

TEST_F(PresentationHelpersTest, LookAtTargetPointsInTheScreenPlaneAndShowsTheArrowOffToTheSide) {
    auto& pointer = scene().CreateObject("Pointer").AddComponent<LookAtTarget>();
    engine::SceneObject& arrow = scene().CreateObject("Arrow");
    pointer.m_Directioin = arrow;
    pointer.m_TargetDirectionOffset = 2.0f;
    engine::SceneObject& target = scene().CreateObject("Target");
    pointer.SetTarget(nullptr);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(pointer.isTarget);
    pointer.SetTarget(&target);
    EXPECT_TRUE(pointer.isTarget);
    struct Case {
        Vector3 at;
        float angle;  // about z, from (-1, 0)
        bool arrow;
    };
    // The expected angle is atan2(y, -x), so (3, -3) gives -135. The arrow shows where x is more
    // than the offset of 2 to either side: 5 and 3 are, 0 and 1 are not, and a height of 5 does
    // not count. The depth of 9 in the last row changes nothing.
    for (const Case& row : {Case{{-5, 0, 0}, 0, true}, Case{{0, 5, 0}, 90, false},
                            Case{{3, -3, 0}, -135, true}, Case{{-1, 1, 9}, 45, false}}) {
        SCOPED_TRACE(row.angle);
        target.transform().SetPosition(row.at);
        Frame();
        const float z = pointer.transform().eulerAngles().z;
        EXPECT_NEAR(std::fmod(z - row.angle + 720.0f, 360.0f), 0.0f, 1e-2f);
        EXPECT_EQ(arrow.activeSelf(), row.arrow);
    }
}

TEST(Vector3InterpolatedTest, TheValueClosesOnItsTargetAndSnapsOntoIt) {
    Vector3Interpolated value(Vector3(1, 2, 3));
    EXPECT_FALSE(value.HasUpdate());
    value.SetTarget({1, 2, 5});
    EXPECT_TRUE(value.HasUpdate());
    const Vector3 half = value.GetUpdate(value.HalfLife);
    EXPECT_NEAR(half.z, 4.0f, 1e-4f) << "half the way in one half-life";
    // Halving alone would only come closer to the target. The exact equality below needs the final
    // snap, which is also what ends HasUpdate.
    for (int i = 0; i < 200; ++i)
        value.GetUpdate(0.05f);
    EXPECT_EQ(value.Value, value.TargetValue);
    EXPECT_FALSE(value.HasUpdate());
    // Sets the value and the target together, so no movement is left over.
    value.Reset({0, 0, 0});
    EXPECT_EQ(value.Value, Vector3(0, 0, 0));
    EXPECT_EQ(value.TargetValue, Vector3(0, 0, 0));
}

}  // namespace
}  // namespace velmora::test
