// Sphere colliders: where rays meet them under centre, radius and scale, and what they take from
// a renderer.
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Physics;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;

// Allowed error for distances, normals and fitted values alike, in world units for the lengths.
constexpr float kTolerance = 2e-3f;

class SphereColliderTest : public physics_test::PhysicsScene {
protected:
    // The position is the object's, so the sphere's own centre offset stays free for a test to
    // change. The radius is assigned after the component was added, which makes it override
    // whatever the collider started with.
    SphereCollider& MakeSphere(const Vector3& position, float radius) {
        SceneObject& object = scene.CreateObject("ball");
        object.transform().SetPosition(position);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.radius = radius;
        return sphere;
    }
};

TEST_F(SphereColliderTest, RaysMeetTheSurfaceWhereCentreRadiusAndScalePutIt) {
    struct Case {
        const char* name;
        // Applied to a sphere of radius 1 at z = 10 that has already been hit once. Unchanged, it
        // meets a ray from the origin at 10 - 1 = 9.
        std::function<void(SphereCollider&)> arrange;
        Vector3 origin;
        Vector3 direction;
        std::optional<float> distance;  // none: missed
        Vector3 normal;
    };
    const Case cases[] = {
        {"head on", [](SphereCollider&) {}, {0, 0, 0}, {0, 0, 1}, 9.0f, {0, 0, -1}},
        {"from above", [](SphereCollider&) {}, {0, 5, 10}, {0, -1, 0}, 4.0f, {0, 1, 0}},
        {"grazing past the rim", [](SphereCollider&) {}, {1.01f, 0, 0}, {0, 0, 1}, std::nullopt, {}},
        {"centre offset in local space",
         [](SphereCollider& s) {
             // The offset moves the centre to z = 13, so the surface is met at 12.
             s.center = {0, 0, 3};
         },
         {0, 0, 0},
         {0, 0, 1},
         12.0f,
         {0, 0, -1}},
        {"radius grown after the first query",
         [](SphereCollider& s) { s.radius = 2.0f; },
         {0, 0, 0},
         {0, 0, 1},
         8.0f,
         {0, 0, -1}},
        {"largest scale axis sets the radius",
         [](SphereCollider& s) {
             // Only y is scaled, an axis the ray does not run along, yet the radius becomes 3 and
             // the distance 10 - 3 = 7. The shape stays round instead of turning into an
             // ellipsoid.
             s.transform().SetLocalScale({1, 3, 1});
         },
         {0, 0, 0},
         {0, 0, 1},
         7.0f,
         {0, 0, -1}},
        {"negative scale still a sphere",
         [](SphereCollider& s) {
             // The size of the factor counts, not its sign: the radius becomes 2 and the distance
             // 10 - 2 = 8.
             s.transform().SetLocalScale({-2, 1, 1});
         },
         {0, 0, 0},
         {0, 0, 1},
         8.0f,
         {0, 0, -1}},
        {"scaled centre",
         [](SphereCollider& s) {
             s.center = {0, 0, 1};
             // Scale acts on both offset and radius: the centre goes to 10 + 1 * 2 = 12 and the
             // radius to 2, which gives 10.
             s.transform().SetLocalScale(Vector3(2.0f));
         },
         {0, 0, 0},
         {0, 0, 1},
         10.0f,
         {0, 0, -1}},
        {"no radius: nothing to hit",
         [](SphereCollider& s) { s.radius = 0.0f; },
         {0, 0, 0},
         {0, 0, 1},
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SphereCollider& sphere = MakeSphere({0, 0, 10}, 1.0f);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));  // the shape is built before the change
        c.arrange(sphere);
        const auto hit = Physics::Raycast(c.origin, c.direction);
        // Stops the test when one side has a hit and the other does not, so the expected distance
        // read below is known to be present.
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (hit) {
            EXPECT_EQ(hit->collider.Get(), &sphere);
            EXPECT_NEAR(hit->distance, *c.distance, kTolerance);
            EXPECT_NEAR(hit->normal.x, c.normal.x, kTolerance);
            EXPECT_NEAR(hit->normal.y, c.normal.y, kTolerance);
            EXPECT_NEAR(hit->normal.z, c.normal.z, kTolerance);
        }
        // Every case puts its ball at the same place, so the old one is destroyed and a frame is
        // run before the next is made; otherwise two balls would overlap and blur which one was
        // hit.
        scene.Destroy(&sphere.gameObject());
        engine.Step(0.02f);
    }
}

TEST_F(SphereColliderTest, NearerSphereHidesTheBoxAndTheRayFromInsideLeavesIt) {
    MakeBox("box", {0, 0, 6});
    // The ball spans z = 2.5 to 3.5, in front of the box that starts at 5.5. The second ray starts
    // at the ball's centre and must leave it without a hit, then reach the box.
    MakeSphere({0, 0, 3}, 0.5f);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->name(), "ball");
    EXPECT_EQ(Physics::Raycast({0, 0, 3}, {0, 0, 1})->collider->name(), "box");
}

TEST_F(SphereColliderTest, TakesTheRendererBoundsUnlessSetBeforeItAwoke) {
    SceneObject& fitted = scene.CreateObject("fitted");
    // The radius comes from the largest half extent: of 0.5, 2 and 1 it takes 2, and the centre
    // follows the bounds to y = 1.
    fitted.AddComponent<engine::MeshRenderer>().SetLocalBounds(engine::Bounds{{0, 1, 0}, {0.5f, 2, 1}});
    const auto& taken = fitted.AddComponent<SphereCollider>();
    EXPECT_NEAR(taken.center.y, 1.0f, kTolerance);
    EXPECT_NEAR(taken.radius, 2.0f, kTolerance);

    SceneObject& sized = scene.CreateObject("sized");
    // While the object is inactive the collider has not awoken, so a radius set now is in place
    // before the bounds could be read.
    sized.SetActive(false);
    sized.AddComponent<engine::MeshRenderer>().SetLocalBounds(engine::Bounds{{0, 1, 0}, {0.5f, 2, 1}});
    auto& kept = sized.AddComponent<SphereCollider>();
    kept.radius = 0.25f;
    sized.SetActive(true);
    // A preset radius keeps the centre as well: it remains at zero although the bounds are centred
    // at y = 1.
    EXPECT_EQ(kept.center, Vector3(0.0f));
    EXPECT_NEAR(kept.radius, 0.25f, kTolerance);
}

}  // namespace
