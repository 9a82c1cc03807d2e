/*
 * Casts rays at box and mesh colliders and checks which one is hit, where, and with what normal.
 * The fixtures build a fresh engine and scene for each test, and the static Physics queries find
 * that scene without being handed it. Many tests change a transform, size, mesh or flag and query
 * again without stepping the engine, so a query has to see the current state, not that of the last
 * frame. Expected distances come from the box or triangle geometry, mostly a centre position minus
 * half a size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::BoxCollider;
using engine::MeshCollider;
using engine::Physics;
using engine::SceneObject;
using engine::Vector3;

constexpr float kTolerance = 1e-3f;
const Vector3 kForwardRay{0.0f, 0.0f, 1.0f};

// Folds a miss, and a hit whose collider reference is empty, into "none", so that tables can state
// every outcome as one string.
std::string HitName(const std::optional<engine::RaycastHit>& hit) {
    return hit && hit->collider ? hit->collider->name() : std::string("none");
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A flat square of side 2 around the origin in the XZ plane, its front face up.
engine::MeshPtr FloorQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    // The winding sets the front: for vertices 0, 1, 2 the edges (0, 0, 2) and (2, 0, 2) have the
    // cross product (0, 4, 0), which points up. Reversing the index order would turn the front
    // face down and make rays from above miss.
    mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->subMeshes = {{0, 6}};
    return mesh;
}

// The eight corners of a unit cube around the origin, with the triangles of its six faces.
engine::MeshPtr Cube() {
    auto mesh = std::make_shared<engine::Mesh>();
    // Each bit of i picks the sign on one axis: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
    // binary 101, so it lies at (0.5, -0.5, 0.5). The index list below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        mesh->positions.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    mesh->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return mesh;
}

class RaycastTest : public physics_test::PhysicsScene {};

TEST_F(RaycastTest, NearestBoxIsHitWithPointNormalAndDistance) {
    // The farther box is created first, so returning the first collider made would fail. The near
    // box spans z = 4.5 to 5.5, hence the distance of 4.5.
    MakeBox("far", {0, 0, 10});
    SceneObject& near = MakeBox("near", {0, 0, 5});

    const auto hit = Physics::Raycast({0, 0, 0}, kForwardRay);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), near.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, 4.5f, kTolerance);
    ExpectNear(hit->point, {0, 0, 4.5f});
    ExpectNear(hit->normal, {0, 0, -1});
}

TEST_F(RaycastTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
    // Created out of distance order so that the sorted result cannot come from creation order. The
    // box "aside" spans x = 2.5 to 3.5 and the ray runs along x = 0.
    MakeBox("c", {0, 0, 20});
    MakeBox("a", {0, 0, 5});
    MakeBox("b", {0, 0, 10});
    MakeBox("aside", {3, 0, 10});

    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2});  // direction need not be unit length
    ASSERT_EQ(hits.size(), 3u);
    // Distances are in world units although the direction has length 2: "a" is expected at 4.5,
    // not at 2.25.
    const std::vector<std::pair<std::string, float>> expected = {{"a", 4.5f}, {"b", 9.5f}, {"c", 19.5f}};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider->name(), expected[i].first);
        EXPECT_NEAR(hits[i].distance, expected[i].second, kTolerance);
    }
}

TEST_F(RaycastTest, LayerMaskAndMaxDistanceSelectWhatIsHit) {
    MakeBox("near", {0, 0, 5}, Vector3(1.0f), 8);
    MakeBox("far", {0, 0, 10}, Vector3(1.0f), 9);
    MakeBox("ignored", {0, 0, 2}, Vector3(1.0f), 2);  // "Ignore Raycast"

    struct Case {
        // One bit per layer: 1 << 9 selects layer 9 alone, and 0 selects none.
        int mask;
        // The front of "near" is at 4.5, so a limit of 4.4 misses it and 4.6 reaches it; "far"
        // begins at 9.5, beyond a limit of 9. Zero and negative limits hit nothing.
        float maxDistance;
        const char* expected;
    };
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, Physics::kInfinity, "near"},
        {Physics::kAllLayers, Physics::kInfinity, "ignored"},
        {1 << 9, Physics::kInfinity, "far"},
        {(1 << 8) | (1 << 9), Physics::kInfinity, "near"},
        {1 << 10, Physics::kInfinity, "none"},
        {0, Physics::kInfinity, "none"},
        {Physics::kDefaultRaycastLayers, 4.4f, "none"},
        {Physics::kDefaultRaycastLayers, 4.6f, "near"},
        {1 << 9, 9.0f, "none"},
        {Physics::kDefaultRaycastLayers, 0.0f, "none"},
        {Physics::kDefaultRaycastLayers, -1.0f, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + " within " + std::to_string(c.maxDistance));
        EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay, c.maxDistance, c.mask)), c.expected);
    }
}

TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    // The box spans z = -50 to 50, so a proper ray from z = -60 would hit it after 10 units. Each
    // miss below is therefore due to the zero direction or the NaN, not to the aim.
    MakeBox("box", {0, 0, 0}, Vector3(100.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({0, 0, -60}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, -60}, {nan, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({nan, 0, -60}, kForwardRay));
    EXPECT_FALSE(Physics::Raycast({0, 0, -60}, kForwardRay, nan));
}

TEST_F(RaycastTest, ObjectWithABrokenPoseSitsOutUntilItIsFixed) {
    SceneObject& near = MakeBox("near", {0, 0, 5});
    MakeBox("far", {0, 0, 10});
    // One NaN coordinate must take only this object out of the queries; "far" still has to be
    // found, and a finite position brings the object back without any further call.
    near.transform().SetPosition({0, std::numeric_limits<float>::quiet_NaN(), 5});
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "far");
    near.transform().SetPosition({0, 0, 5});
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "near");
}

TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreMissed) {
    SceneObject& near = MakeBox("near", {0, 0, 5});
    MakeBox("far", {0, 0, 10});
    auto* collider = near.GetComponent<BoxCollider>();

    collider->SetEnabled(false);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "far");
    collider->SetEnabled(true);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "near");

    near.SetActive(false);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "far");
    near.SetActive(true);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "near");

    scene.Destroy(&near);
    // A frame is run after Destroy before the query, so this test says nothing about queries made
    // between the two.
    engine.Step(0.02f);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "far");
}

TEST_F(RaycastTest, HitFollowsObjectMovedScaledOrRotatedWithoutAFrame) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& box = MakeBox("box", {0, 0, 5});
    // The parent still stands at the origin with unit scale, so local and world positions of the
    // box agree until the parent is moved below.
    box.SetParent(&parent);

    box.transform().SetPosition({0, 0, 8});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, kForwardRay)->distance, 7.5f, kTolerance);

    parent.transform().SetPosition({0, 0, 2});  // the child now stands at z = 10
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, kForwardRay)->distance, 9.5f, kTolerance);

    parent.transform().SetLocalScale(Vector3(4.0f));  // child at z = 2 + 8 * 4, half size 2
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, kForwardRay)->distance, 32.0f, kTolerance);

    parent.transform().SetLocalScale(Vector3(1.0f));
    // With the parent's scale back at 1 and its z at 2, the box will stand at world (4, 0, 10) and
    // span x = 1 to 7, one unit clear of the ray.
    box.GetComponent<BoxCollider>()->size = {6, 1, 1};  // long along x: the ray along z passes it by
    box.transform().SetLocalPosition({4, 0, 8});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForwardRay));
    // The quarter turn lays the length of 6 along z. Once moved back to local z = 8 the centre is
    // at world z = 10, and 10 - 3 gives the 7 expected.
    box.transform().SetLocalRotation(engine::Euler({0, 90, 0}));  // now long along z, from z = 7 on
    box.transform().SetLocalPosition({0, 0, 8});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, kForwardRay)->distance, 7.0f, kTolerance);
}

TEST_F(RaycastTest, BoxCentreOffsetsTheShapeInLocalSpace) {
    SceneObject& box = MakeBox("box", {0, 0, 5});
    box.GetComponent<BoxCollider>()->center = {0, 0, 2};
    // The object's scale stretches the offset as well as the size: 5 + 2 * 2 = 9 for the centre,
    // and 9 - 1 = 8 for the distance.
    box.transform().SetLocalScale(Vector3(2.0f));  // centre at z = 9, half size 1
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, kForwardRay)->distance, 8.0f, kTolerance);
}

TEST_F(RaycastTest, RayStartingInsideAColliderPassesOutOfIt) {
    MakeBox("around", {0, 0, 0}, Vector3(4.0f));
    SceneObject& hull = scene.CreateObject("hull");
    // The unit cube becomes a hull reaching 3 units each way, so the ray starts inside both this
    // hull and the box. Neither may report a hit on the way out, which leaves "ahead" as the
    // single result.
    hull.transform().SetLocalScale(Vector3(6.0f));
    auto& collider = hull.AddComponent<MeshCollider>();
    collider.sharedMesh = Cube();
    collider.convex = true;
    MakeBox("ahead", {0, 0, 10});
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, kForwardRay)), "ahead");
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForwardRay).size(), 1u);
}

TEST_F(RaycastTest, BoxTakesRendererBoundsUnlessSizedBeforeAwake) {
    SceneObject& fitted = scene.CreateObject("fitted");
    // The second part of the bounds is a half extent, so (1, 2, 3) has to become a box size of (2,
    // 4, 6). The top is then at y = 1 + 2 = 3, seven units below the ray's origin at y = 10.
    fitted.AddComponent<engine::MeshRenderer>().SetLocalBounds(engine::Bounds{{0, 1, 0}, {1, 2, 3}});
    const auto& box = fitted.AddComponent<BoxCollider>();
    ExpectNear(box.center, {0, 1, 0});
    ExpectNear(box.size, {2, 4, 6});
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, {0, -1, 0})->distance, 7.0f, kTolerance);

    SceneObject& sized = scene.CreateObject("sized");
    // Keeping the object inactive delays the collider's awakening, which leaves time to set a size
    // before the renderer's bounds could be taken.
    sized.SetActive(false);
    sized.AddComponent<engine::MeshRenderer>().SetLocalBounds(engine::Bounds{{0, 1, 0}, {1, 2, 3}});
    auto& preset = sized.AddComponent<BoxCollider>();
    preset.size = {0.5f, 0.5f, 0.5f};
    sized.SetActive(true);
    ExpectNear(preset.size, {0.5f, 0.5f, 0.5f});
    // Setting the size alone also keeps the centre: it stays at zero and does not take the y = 1
    // of the bounds.
    ExpectNear(preset.center, {0, 0, 0});
}

class MeshColliderTest : public physics_test::PhysicsScene {
protected:
    SceneObject& MakeFloor(const Vector3& position) {
        SceneObject& floor = scene.CreateObject("floor");
        floor.transform().SetPosition(position);
        // The renderer gets its mesh before the collider is added, because the tests count on the
        // collider picking that mesh up by itself.
        floor.AddComponent<engine::MeshRenderer>().SetMesh(FloorQuad());
        floor.AddComponent<MeshCollider>();
        return floor;
    }
};

TEST_F(MeshColliderTest, TriangleMeshTakesTheRendererMeshAndIsHitFromTheFront) {
    SceneObject& floor = MakeFloor({0, 1, 0});
    EXPECT_NE(floor.GetComponent<MeshCollider>()->sharedMesh, nullptr);

    const auto hit = Physics::Raycast({0.5f, 6, 0.5f}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "floor");
    EXPECT_NEAR(hit->distance, 5.0f, kTolerance);
    ExpectNear(hit->point, {0.5f, 1, 0.5f});
    ExpectNear(hit->normal, {0, 1, 0});

    EXPECT_FALSE(Physics::Raycast({0.5f, -3, 0.5f}, {0, 1, 0}));  // its back face
    EXPECT_FALSE(Physics::Raycast({1.5f, 6, 0}, {0, -1, 0}));     // beside it
}

TEST_F(MeshColliderTest, TriangleMeshFollowsScaleAndMeshChanges) {
    SceneObject& floor = MakeFloor({0, 0, 0});
    // The quad now reaches x = 3, so a ray at x = 2.5 lands on it; unscaled it would end at x = 1.
    floor.transform().SetLocalScale({3, 1, 3});
    EXPECT_TRUE(Physics::Raycast({2.5f, 5, 0}, {0, -1, 0}));

    auto& collider = *floor.GetComponent<MeshCollider>();
    for (Vector3& p : collider.sharedMesh->positions)
        p.y = 2.0f;
    // The vertices were edited in place behind the same pointer, so the raised version is what
    // marks the mesh as changed before the next query.
    ++collider.sharedMesh->version;
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, {0, -1, 0})->distance, 3.0f, kTolerance);

    collider.sharedMesh = nullptr;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(MeshColliderTest, RotatedTriangleMeshReportsTheWorldNormal) {
    SceneObject& wall = MakeFloor({0, 0, 0});
    wall.transform().SetRotation(engine::Euler({0, 0, 90}));
    // Taking the front from the transform spares the test from assuming which way along x a
    // positive turn about z points it.
    const Vector3 front = wall.transform().up();  // the quad's front side, now along the x axis
    const auto hit = Physics::Raycast(front * 5.0f, -front);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f, kTolerance);
    ExpectNear(hit->normal, front);
    EXPECT_FALSE(Physics::Raycast(-front * 5.0f, front));
}

TEST_F(MeshColliderTest, ConvexMeshIsTheHullAndHitFromAnySide) {
    SceneObject& object = scene.CreateObject("cube");
    object.transform().SetPosition({0, 0, 5});
    auto& collider = object.AddComponent<MeshCollider>();
    collider.sharedMesh = Cube();
    collider.convex = true;

    const auto front = Physics::Raycast({0, 0, 0}, kForwardRay);
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->distance, 4.5f, kTolerance);
    ExpectNear(front->normal, {0, 0, -1});
    // Starts off centre but within the half width of 0.5; the top face is at y = 0.5, so the
    // distance is 10 - 0.5 = 9.5.
    const auto above = Physics::Raycast({0.2f, 10, 5}, {0, -1, 0});
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->distance, 9.5f, kTolerance);
}

TEST_F(MeshColliderTest, MalformedMeshesCollideWithTheirValidTrianglesOnly) {
    auto mesh = FloorQuad();
    mesh->indices = {0, 1, 2, 0, 2, 99, 0, 2};  // one good triangle, one out of range, a stray pair
    SceneObject& object = scene.CreateObject("floor");
    object.AddComponent<MeshCollider>().sharedMesh = mesh;
    // The diagonal from vertex 0 to vertex 2 is the line z = x. This point has z above x and lies
    // in the kept triangle; the next one is on the other side.
    EXPECT_TRUE(Physics::Raycast({-0.5f, 5, 0.5f}, {0, -1, 0}));   // inside triangle 0-1-2
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, -0.5f}, {0, -1, 0}));  // where the dropped one was

    auto empty = std::make_shared<engine::Mesh>();
    // Indices without any positions: each one is out of range, so no triangle remains. The convex
    // setting is tried as well, since a hull of no points has to be handled too.
    empty->indices = {0, 1, 2};
    object.GetComponent<MeshCollider>()->sharedMesh = empty;
    EXPECT_FALSE(Physics::Raycast({-0.5f, 5, 0.5f}, {0, -1, 0}));
    object.GetComponent<MeshCollider>()->convex = true;
    EXPECT_FALSE(Physics::Raycast({-0.5f, 5, 0.5f}, {0, -1, 0}));
}

// Uses plain TEST instead of the fixture so that no Engine exists here. A Scene of its own is not
// enough: its box stands in the ray's path, yet the queries must return empty results.
TEST(PhysicsWithoutEngine, QueriesFindNothing) {
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForwardRay));
    engine::Scene scene;
    scene.CreateObject("box").AddComponent<BoxCollider>();
    EXPECT_TRUE(Physics::RaycastAll({0, 0, -5}, kForwardRay).empty());
}

}  // namespace
