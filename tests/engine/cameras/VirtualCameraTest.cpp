/*
 * Checks how a VirtualCamera follows and looks at a target object, and that the brain takes over
 * the resulting pose. Each test moves or destroys the target between frames and compares the
 * poses.
 */
#include <gtest/gtest.h>

#include "CameraTestScene.h"

namespace engine::test {
namespace {

class VirtualCameraTest : public CameraTestScene {};

TEST_F(VirtualCameraTest, FollowsAtItsOffsetOnlyWhenAskedAndLooksAtItsTarget) {
    SceneObject& target = scene().CreateObject("target");
    target.transform().SetPosition({5, 0, 5});
    VirtualCamera& vcam = Place("vcam", {0, 1, 0});
    vcam.follow = &target;
    vcam.followOffset = {0, 2, -4};

    Frame();
    // Not following: the follow target is only read by scripts.
    ExpectNear(vcam.transform().position(), {0, 1, 0});

    vcam.followsTarget = true;
    vcam.lookAt = &target;
    target.transform().SetPosition({6, 0, 5});
    Frame();
    // Target plus offset: (6, 0, 5) + (0, 2, -4) = (6, 2, 1). The view direction is target minus
    // camera, (0, -2, 4).
    ExpectNear(vcam.transform().position(), {6, 2, 1});
    ExpectNear(brain->transform().position(), {6, 2, 1});
    ExpectNear(brain->transform().forward(), glm::normalize(Vector3(0, -2, 4)));
}

TEST_F(VirtualCameraTest, ADestroyedTargetLeavesTheLastPose) {
    SceneObject& target = scene().CreateObject("target");
    target.transform().SetPosition({3, 0, 0});
    VirtualCamera& vcam = Place("vcam", {0, 0, 0});
    vcam.follow = &target;
    vcam.lookAt = &target;
    vcam.followsTarget = true;
    Frame();
    // Copies the pose while the target still exists, to compare with it after the target is gone.
    const Vector3 position = vcam.transform().position();
    const Quaternion rotation = vcam.transform().rotation();

    scene().Destroy(&target);
    Frame();
    Frame();
    ExpectNear(vcam.transform().position(), position);
    // The dot product of two unit quaternions is 1 when they are equal.
    EXPECT_NEAR(glm::dot(vcam.transform().rotation(), rotation), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
