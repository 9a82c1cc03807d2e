/*
 * Checks the FreeLookRig: how its vertical axis picks an orbit, how input moves both axes, and
 * where it stands around its target. The fixture adds a target and a rig to the camera scene, and
 * the tests set axis values or input before stepping frames.
 */
#include <gtest/gtest.h>

#include "CameraTestScene.h"
#include "engine/cameras/FreeLookRig.h"

namespace engine::test {
namespace {

class FreeLookRigTest : public CameraTestScene {
protected:
    FreeLookRigTest() {
        target = &scene().CreateObject("target");
        target->transform().SetPosition({1, 0, 1});
        rig = &scene().CreateObject("rig").AddComponent<FreeLookRig>();
        rig->follow = target;
        // Listed from top to bottom, while the vertical axis runs from 0 at the bottom to 1 at the
        // top.
        rig->orbits = {FreeLookRig::Orbit{4, 1}, FreeLookRig::Orbit{2, 3}, FreeLookRig::Orbit{0, 1}};
    }

    SceneObject* target = nullptr;
    FreeLookRig* rig = nullptr;
};

TEST_F(FreeLookRigTest, TheVerticalAxisSlidesBetweenNeighbouringOrbits) {
    struct Case {
        float y;
        float height;
        float radius;
    };
    // Height and radius are interpolated between two neighbours: 0.25 lies halfway from the bottom
    // orbit (0, 1) to the middle one (2, 3), which gives (1, 2).
    const Case cases[] = {
        {0.0f, 0, 1},
        {0.25f, 1, 2},
        {0.5f, 2, 3},
        {0.75f, 3, 2},
        {1.0f, 4, 1},
        // Outside 0..1 the rig stays on the end orbit.
        {-1.0f, 0, 1},
        {2.0f, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const FreeLookRig::Orbit orbit = rig->OrbitAt(c.y);
        EXPECT_FLOAT_EQ(orbit.height, c.height);
        EXPECT_FLOAT_EQ(orbit.radius, c.radius);
    }
}

TEST_F(FreeLookRigTest, AxisInputsTurnTheHeadingRoundAndStopTheHeightAtItsEnds) {
    rig->xAxis.maxSpeed = 100.0f;
    rig->xAxis.inputAxisValue = 1.0f;
    rig->yAxis.maxSpeed = 1.0f;
    rig->yAxis.inputAxisValue = 1.0f;
    for (int i = 0; i < 10; ++i)
        Frame(0.5f);                               // 500 degrees and 5 units of height
    EXPECT_NEAR(rig->xAxis.value, 140.0f, 1e-3f);  // 0 + 500 wraps to 140 within -180..180
    // The vertical axis stops at its end instead of wrapping round.
    EXPECT_FLOAT_EQ(rig->yAxis.value, 1.0f);

    rig->xAxis.inputAxisValue = -1.0f;
    Frame(2.0f);  // -200 more: 140 - 200 = -60
    EXPECT_NEAR(rig->xAxis.value, -60.0f, 1e-3f);
}

TEST_F(FreeLookRigTest, StandsOnItsOrbitFacingTheTarget) {
    rig->xAxis.value = 90.0f;  // heading east: the camera stands west of the target
    rig->yAxis.value = 0.5f;
    Frame();
    // The middle orbit has height 2 and radius 3. Heading along +x puts the rig 3 behind the
    // target at (1, 0, 1), and the view direction is target minus camera, (3, -2, 0).
    ExpectNear(rig->transform().position(), {1 - 3, 2, 1});
    ExpectNear(brain->transform().position(), {-2, 2, 1});
    ExpectNear(brain->transform().forward(), glm::normalize(Vector3(3, -2, 0)));
}

}  // namespace
}  // namespace engine::test
