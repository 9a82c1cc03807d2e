/*
 * Checks the engine's angle, rotation and smoothing helpers and its Transform methods against
 * results worked out by hand. Rotations are judged by where they send an axis, not by their
 * quaternion components, because a quaternion and its negative are the same rotation. The expected
 * values rest on one convention: y is up, z is forward, and a positive turn about y takes +Z
 * towards +X. The Transform test needs an Engine to supply the scene; the others call free
 * functions only.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares component by component, so a failure names the axis that is off. A NaN component fails
// too, since no comparison with NaN holds.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Euler angles read back as Euler() wrote them, in [0, 360); straight up or down folds the roll
// into the yaw and still gives the same rotation.
TEST(MathTest, EulerAnglesReadBackWhatEulerWrote) {
    // Negative angles are included because they cannot read back as written: -10 has to return as
    // a value in [0, 360).
    const Vector3 cases[] = {{0, 0, 0},   {10, 20, 30}, {-30, 0, 0},   {0, 270, 0},    {45, 135, 300},
                             {89, 10, 0}, {0, 0, 180},  {350, 359, 1}, {-10, -20, -30}};
    for (const Vector3& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        const Vector3 read = engine::EulerAngles(engine::Euler(degrees));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
        // Two perpendicular axes fix a rotation completely, so forward and up together prove
        // equality even when the angles read back differ from those written.
        ExpectNear(engine::Euler(read) * engine::kForward, engine::Euler(degrees) * engine::kForward);
        ExpectNear(engine::Euler(read) * engine::kUp, engine::Euler(degrees) * engine::kUp);
    }
    ExpectNear(engine::EulerAngles(engine::Euler({-30, 0, 0})), {330, 0, 0});
    ExpectNear(engine::EulerAngles(engine::Euler({0, -90, 0})), {0, 270, 0});
    // At a pitch of 90 the forward axis is vertical whatever the yaw, so only a sideways axis such
    // as right can show that the yaw of 40 survived.
    const Quaternion down = engine::Euler({90, 40, 0});
    ExpectNear(engine::Euler(engine::EulerAngles(down)) * engine::kRight, down * engine::kRight);
}

TEST(MathTest, LookRotationPointsForwardAndStaysDefined) {
    ExpectNear(engine::LookRotation({1, 0, 0}) * engine::kForward, {1, 0, 0});
    ExpectNear(engine::LookRotation({0, 0, -2}) * engine::kUp, {0, 1, 0});
    // A zero vector has no direction to look in; the result must leave forward where it was
    // instead of dividing by a zero length.
    const Quaternion none = engine::LookRotation({0, 0, 0});
    ExpectNear(none * engine::kForward, engine::kForward);
    // Up parallel to forward: another up is chosen, the forward still holds.
    const Quaternion straightUp = engine::LookRotation({0, 3, 0}, {0, 1, 0});
    ExpectNear(straightUp * engine::kForward, {0, 1, 0});
    EXPECT_FALSE(std::isnan(straightUp.w));
}

TEST(MathTest, FromToRotationTurnsOneDirectionIntoTheOther) {
    // The last two pairs are exact opposites: their cross product is zero, so it gives no turning
    // axis and another has to be found. The second pair has lengths 2 and 5 to show that only
    // direction counts.
    const struct {
        Vector3 from, to;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 1}}, {{0, 2, 0}, {0, 0, -5}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -1, 0}}};
    for (const auto& c : cases) {
        ExpectNear(engine::FromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to));
    }
    ExpectNear(engine::FromToRotation({0, 0, 0}, {1, 0, 0}) * engine::kForward, engine::kForward);
}

TEST(MathTest, ClampAngleAndPingPong) {
    // The angle is wrapped before it is limited: 370 becomes 10, which lies within -80 to 80,
    // while clamping first would give 80.
    EXPECT_FLOAT_EQ(engine::ClampAngle(370, -80, 80), 10);
    EXPECT_FLOAT_EQ(engine::ClampAngle(-370, -80, 80), -10);
    EXPECT_FLOAT_EQ(engine::ClampAngle(100, -80, 80), 80);
    const struct {
        // With length 2 the pattern repeats every 4: 3 is one past the peak and gives 1, and 5.5
        // wraps to 1.5. A length of 0 must give 0.
        float t, length, expected;
    } pings[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5.5f, 2, 1.5f}, {3, 0, 0}};
    for (const auto& c : pings)
        EXPECT_NEAR(engine::PingPong(c.t, c.length), c.expected, 1e-5f) << c.t;
}

// Eases from `from` to `to` over `seconds` in frames of `frame` seconds.
float Damped(float from, float to, float smoothTime, float seconds, float frame) {
    float value = from;
    // SmoothDamp updates this through a reference, so it has to live across the whole loop for the
    // motion to carry over between frames.
    float velocity = 0.0f;
    // The half frame of slack keeps rounding in the running sum from adding a step: 0.5 s in
    // frames of 0.1 s gives five calls.
    for (float t = 0.0f; t < seconds - frame * 0.5f; t += frame)
        value = engine::SmoothDamp(value, to, velocity, smoothTime, frame);
    return value;
}

TEST(MathTest, SmoothDampEasesLikeACriticallyDampedSpring) {
    // A critically damped spring of rate 2 / smoothTime keeps (1 + 2t/T) e^(-2t/T) of its offset.
    const struct {
        // For 0.5 s and a smoothTime of 0.5 the remaining share is (1 + 2) * e^-2 = 0.406, so a
        // move from 0 to 10 has reached about 5.94.
        float seconds, smoothTime, frame, expected;
    } cases[] = {
        {0.5f, 0.5f, 1 / 60.0f, 10.0f * (1.0f - 3.0f * 0.135335f)},
        {0.5f, 0.5f, 1 / 10.0f, 10.0f * (1.0f - 3.0f * 0.135335f)},  // long frames: same place
        {0.25f, 0.5f, 1 / 60.0f, 10.0f * (1.0f - 2.0f * 0.367879f)},
        {2.0f, 0.5f, 1 / 60.0f, 10.0f * (1.0f - 9.0f * 0.000335f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s in frames of " + std::to_string(c.frame));
        EXPECT_NEAR(Damped(0.0f, 10.0f, c.smoothTime, c.seconds, c.frame), c.expected, 0.05f);
        EXPECT_NEAR(Damped(10.0f, 0.0f, c.smoothTime, c.seconds, c.frame), 10.0f - c.expected, 0.05f);
    }

    float velocity = 50.0f;  // rushing at the target: stops on it, not past it
    EXPECT_FLOAT_EQ(engine::SmoothDamp(9.9f, 10.0f, velocity, 0.5f, 0.1f), 10.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
    velocity = 3.0f;
    EXPECT_FLOAT_EQ(engine::SmoothDamp(2.0f, 10.0f, velocity, 0.5f, 0.0f), 2.0f);  // no time passed
    EXPECT_FLOAT_EQ(velocity, 3.0f);
    EXPECT_FLOAT_EQ(engine::SmoothDamp(2.0f, 10.0f, velocity, 0.0f, 0.1f), 10.0f);  // no smoothing
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(TransformMathTest, VectorsDirectionsTranslateAndRotateAround) {
    engine::Engine engine;
    engine::SceneObject& parent = engine.scene().CreateObject("Parent");
    parent.transform().SetLocalScale({2, 2, 2});
    parent.transform().SetRotation(engine::Euler({0, 90, 0}));
    engine::SceneObject& child = engine.scene().CreateObject("Child", &parent);
    engine::Transform& t = child.transform();
    // Scaled and turned: a world vector comes back halved and turned back; a direction only turned.
    ExpectNear(t.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(t.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(t.TransformVector({0, 0, 1}), {2, 0, 0});

    t.Translate({0, 0, 1});  // along its own forward, which is world +X
    ExpectNear(t.position(), {1, 0, 0});

    engine::SceneObject& free = engine.scene().CreateObject("Free");
    free.transform().SetPosition({2, 0, 0});
    // The offset from the pivot is (1, 0, 0); a quarter turn about up takes it to (0, 0, -1),
    // which puts the object at (1, 0, -1). Its own orientation turns by the same 90 degrees.
    free.transform().RotateAround({1, 0, 0}, engine::kUp, 90);
    ExpectNear(free.transform().position(), {1, 0, -1});
    ExpectNear(free.transform().eulerAngles(), {0, 90, 0});
    free.transform().SetLocalEulerAngles({0, -90, 0});
    ExpectNear(free.transform().localEulerAngles(), {0, 270, 0});
}

}  // namespace
