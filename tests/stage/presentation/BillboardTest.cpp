/*
 * Checks how a billboard turns its object towards a target under each pivot axis setting, and when
 * it leaves the rotation alone. Each test moves the target by an offset from the object, steps one
 * frame so that the billboard acts, and reads the object's pose. The target is rolled a quarter
 * turn, which lets the up vector tell world up from target up.
 */
#include <gtest/gtest.h>

#include "stage/presentation/Billboard.h"
#include "tests/stage/presentation/PresentationTestScene.h"

namespace velmora::test {
namespace {

// An object at (1, 1, 1) and a target whose up is rolled onto the world's -x.
class BillboardTest : public PresentationTestScene {
protected:
    BillboardTest() {
        target = &scene().CreateObject("Camera");
        target->transform().SetEulerAngles({0, 0, 90});
        billboard = &scene().CreateObject("Label").AddComponent<Billboard>();
        billboard->transform().SetPosition({1, 1, 1});
        billboard->SetTargetTransform(target);
    }
    // The frame belongs to the move: the billboard turns during a step, so the pose would
    // otherwise still be that of the previous offset.
    void Face(const Vector3& targetOffset) {
        target->transform().SetPosition(Vector3(1, 1, 1) + targetOffset);
        Frame();
    }
    engine::Transform& pose() { return billboard->transform(); }

    engine::SceneObject* target = nullptr;
    Billboard* billboard = nullptr;
};

TEST_F(BillboardTest, TheFrontTurnsToTheTargetWithinThePivotAxis) {
    struct Case {
        const char* name;
        PivotAxis axis;
        Vector3 offset;   // target minus object
        Vector3 forward;  // points away from the target
        Vector3 up;
    };
    const Vector3 worldUp{0, 1, 0};
    const Vector3 targetUp{-1, 0, 0};
    // Forward is the offset without the dropped axes, negated and normalised. For Y, (3, 5, 4)
    // loses its y, and (3, 0, 4) has length 5, which gives (-0.6, 0, -0.8).
    const Case cases[] = {
        {"XY: free turn, world up", PivotAxis::XY, {0, 3, 4}, {0, -0.6f, -0.8f}, {0, 0.8f, -0.6f}},
        {"Y: about the vertical", PivotAxis::Y, {3, 5, 4}, {-0.6f, 0, -0.8f}, worldUp},
        {"X: about the x axis", PivotAxis::X, {7, 3, 4}, {0, -0.6f, -0.8f}, {0, 0.8f, -0.6f}},
        {"Z: along z, target up", PivotAxis::Z, {3, 4, 5}, {0, 0, -1}, targetUp},
        {"XZ: x dropped, target up", PivotAxis::XZ, {9, 0, 5}, {0, 0, -1}, targetUp},
        {"YZ: y dropped, target up", PivotAxis::YZ, {0, 9, -5}, {0, 0, 1}, targetUp},
        {"Free: target up", PivotAxis::Free, {0, 0, 5}, {0, 0, -1}, targetUp},
        {"XY beside Free: world up", PivotAxis::XY, {0, 0, 5}, {0, 0, -1}, worldUp},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        billboard->pivotAxis = row.axis;
        Face(row.offset);
        ExpectNear(pose().forward(), row.forward);
        ExpectNear(pose().up(), row.up);
    }
}

TEST_F(BillboardTest, WithoutADirectionTheRotationIsLeftAsItIs) {
    const engine::Quaternion start = engine::Euler({10, 20, 30});
    struct Case {
        const char* name;
        PivotAxis axis;
        Vector3 offset;
        bool target = true;
    };
    // In the Y and Z rows nothing remains once the other axes are dropped: (0, 4, 0) without y and
    // (4, 4, 0) reduced to z are both zero. The last row is about 0.028 units away.
    const Case cases[] = {
        {"no target", PivotAxis::XY, {0, 0, 5}, false},
        {"Y with the target straight above", PivotAxis::Y, {0, 4, 0}},
        {"Z with the target beside", PivotAxis::Z, {4, 4, 0}},
        {"closer than the threshold", PivotAxis::Free, {0.02f, 0, 0.02f}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, so that a turn in one row cannot carry over into the next.
        pose().SetRotation(start);
        billboard->pivotAxis = row.axis;
        // Also gives the target back after the first row has taken it away.
        billboard->SetTargetTransform(row.target ? target : nullptr);
        Face(row.offset);
        EXPECT_NEAR(glm::dot(pose().rotation(), start), 1.0f, 1e-5f);
    }
}

TEST_F(BillboardTest, ADestroyedTargetStopsTheTurning) {
    Face({0, 0, 5});
    const engine::Quaternion facing = pose().rotation();
    scene().Destroy(target);
    Frame();
    Frame();
    EXPECT_EQ(billboard->TargetTransform(), nullptr);
    EXPECT_NEAR(glm::dot(pose().rotation(), facing), 1.0f, 1e-5f);
}

TEST_F(BillboardTest, ASwitchedOffBillboardDoesNotTurn) {
    billboard->SetEnabled(false);
    const engine::Quaternion start = pose().rotation();
    Face({0, 0, 5});
    EXPECT_NEAR(glm::dot(pose().rotation(), start), 1.0f, 1e-5f);
    billboard->SetEnabled(true);
    EXPECT_NEAR(glm::dot(pose().rotation(), start), 1.0f, 1e-5f) << "switching on does nothing by itself";
    Frame();
    ExpectNear(pose().forward(), {0, 0, -1});
}

}  // namespace
}  // namespace velmora::test
