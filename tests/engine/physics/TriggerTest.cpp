/*
 * Steps a walker box along x past a trigger box at the origin and checks the enter and exit
 * callbacks on both objects. The fixture gives each box a log, so a test can compare the two sides
 * of one overlap. Enters arrive during engine.Step, while switching off a collider or its object
 * sends the exits at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::SceneObject;
using Events = std::vector<std::string>;

// Records the trigger callbacks its object receives, as "enter other" / "exit other".
struct TriggerLog : engine::Component {
    Events events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.name()); }
};

class TriggerTest : public physics_test::PhysicsScene {
protected:
    void SetUp() override {
        zone.GetComponent<BoxCollider>()->isTrigger = true;
        zoneLog = &zone.AddComponent<TriggerLog>();
        walkerLog = &walker.AddComponent<TriggerLog>();
    }
    void MoveWalkerTo(float x) {
        walker.transform().SetPosition({x, 0, 0});
        engine.Step(0.02f);
    }
    // Steps the walker along x in half-unit steps, one frame each.
    void Walk(float from, float to) {
        // Halves are exact in binary floats, so x lands on the end value without drift: Walk(-0.5,
        // 1) runs four frames, the last at 1.
        for (float x = from; x <= to; x += 0.5f)
            MoveWalkerTo(x);
    }

    SceneObject& zone = MakeBox("zone", {0, 0, 0}, engine::Vector3(2.0f));
    SceneObject& walker = MakeBox("walker", {-10, 0, 0});
    TriggerLog* zoneLog = nullptr;
    TriggerLog* walkerLog = nullptr;
};

TEST_F(TriggerTest, PassingThroughEntersOnceAndExitsOnceOnBothObjects) {
    MoveWalkerTo(-5.0f);
    EXPECT_TRUE(walkerLog->events.empty());
    MoveWalkerTo(-1.0f);  // the boxes now overlap by half a unit
    EXPECT_EQ(walkerLog->events, Events{"enter zone"});
    EXPECT_EQ(zoneLog->events, Events{"enter walker"});

    Walk(-0.5f, 1.0f);
    EXPECT_EQ(walkerLog->events, Events{"enter zone"});
    // Here the walker covers 1.5 to 2.5, clear of the zone's edge at 1. The jump skips x = 1.5,
    // where the two faces would just touch.
    MoveWalkerTo(2.0f);
    Walk(2.5f, 6.0f);
    EXPECT_EQ(walkerLog->events, (Events{"enter zone", "exit zone"}));
    EXPECT_EQ(zoneLog->events, (Events{"enter walker", "exit walker"}));
}

TEST_F(TriggerTest, SolidCollidersThatOverlapSendNothing) {
    zone.GetComponent<BoxCollider>()->isTrigger = false;
    Walk(-5.0f, 5.0f);
    EXPECT_TRUE(walkerLog->events.empty());
    EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(TriggerTest, DisablingEndsTheOverlapAtOnceAndEnablingStartsItAgain) {
    MoveWalkerTo(0.0f);
    auto* collider = walker.GetComponent<BoxCollider>();
    // The exits are sent from inside this call. The step that follows must not send them a second
    // time.
    collider->SetEnabled(false);
    EXPECT_EQ(walkerLog->events, (Events{"enter zone", "exit zone"}));
    EXPECT_EQ(zoneLog->events, (Events{"enter walker", "exit walker"}));
    engine.Step(0.02f);
    EXPECT_EQ(zoneLog->events.size(), 2u);

    collider->SetEnabled(true);
    engine.Step(0.02f);
    EXPECT_EQ(zoneLog->events, (Events{"enter walker", "exit walker", "enter walker"}));

    zone.SetActive(false);
    EXPECT_EQ(walkerLog->events.back(), "exit zone");
    EXPECT_EQ(walkerLog->events.size(), 4u);
}

TEST_F(TriggerTest, DestroyingOneSideSendsTheOtherItsExit) {
    MoveWalkerTo(0.0f);
    scene.Destroy(&zone);
    engine.Step(0.02f);  // the destroy happens at the end of this frame
    EXPECT_EQ(walkerLog->events, (Events{"enter zone", "exit zone"}));
    // zoneLog went with the zone, so only walkerLog may be read by now. Walking through the empty
    // place must add nothing.
    Walk(0.5f, 3.0f);
    EXPECT_EQ(walkerLog->events.size(), 2u);
}

// Disables the other collider as soon as it enters.
struct Bouncer : engine::Component {
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

TEST_F(TriggerTest, HandlerThatDisablesTheOtherColliderStillPairsEnterWithExit) {
    zone.AddComponent<Bouncer>();
    // Bouncer disables the walker's collider while the enter is being delivered; both logs must
    // still end up with one enter followed by one exit.
    MoveWalkerTo(0.0f);
    EXPECT_EQ(walkerLog->events, (Events{"enter zone", "exit zone"}));
    EXPECT_EQ(zoneLog->events, (Events{"enter walker", "exit walker"}));
    engine.Step(0.02f);
    EXPECT_EQ(walkerLog->events.size(), 2u);
}

TEST_F(TriggerTest, TwoCollidersOfOneObjectDoNotTriggerEachOther) {
    zone.AddComponent<BoxCollider>();
    engine.Step(0.02f);
    EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(TriggerTest, ConvexMeshTriggerSeesABoxInside) {
    auto mesh = std::make_shared<engine::Mesh>();
    // The bits of i choose the signs of x, y and z: i = 5 is binary 101 and gives (3, -3, 3). The
    // cube spans 17 to 23 on x once the room is placed.
    for (int i = 0; i < 8; ++i)
        mesh->positions.push_back({(i & 1) ? 3.0f : -3.0f, (i & 2) ? 3.0f : -3.0f, (i & 4) ? 3.0f : -3.0f});
    SceneObject& room = scene.CreateObject("room");
    room.transform().SetPosition({20, 0, 0});
    auto& collider = room.AddComponent<engine::MeshCollider>();
    collider.sharedMesh = mesh;
    collider.convex = true;
    collider.isTrigger = true;

    // The jump from -10 to 20 passes the zone without an event, since overlaps are judged where
    // the walker stands at a step, not along its path.
    MoveWalkerTo(20.0f);
    EXPECT_EQ(walkerLog->events, Events{"enter room"});
    MoveWalkerTo(30.0f);
    EXPECT_EQ(walkerLog->events, (Events{"enter room", "exit room"}));
}

}  // namespace
