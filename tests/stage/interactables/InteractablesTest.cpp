/*
 * Presses, drags, turns and hangs furniture on a small stage and checks what the controllers, the
 * registry and the director make of it. The fixture puts a chair in both models and announces the
 * space, which attaches the components and inserts a wrapper above the chair. The tests then hand
 * pointer events straight to those components, or call the director as a network move would.
 * Results are read from the playspace's active furniture, from the chair's and wrapper's
 * transforms, and from the dollhouse twin in the registry.
 */
#include <gtest/gtest.h>

#include "collaboration/SocketNetworkManager.h"
#include "content_loading/records/SpawnableObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "stage/interactables/TargetManager.h"
#include "stage/walls/WallInteraction.h"
#include "tests/stage/playspace/StageTestScene.h"

namespace velmora::test {
namespace {

// Space 12 with a chair (id 1201, on the floor) and a wall shelf (id 1202, family "Wall") in
// both models, announced and shown in free look.
class InteractablesTest : public StageTestScene {
protected:
    InteractablesTest() {
        NewSpace(12, 0.02f);
        Node(*dollhouseModel, "Chair$Interactable#1");
        // The number after "#" joins the space id as 12 × 100 + 1 = 1201, the id under which the
        // tests look the pair up. The dollhouse twin carries the same name without the "@" part.
        chair = &Node(*realscaleModel, "Chair$Interactable#1@Chairs", {1, 0, 2});
        Announce();
        hub->OnFreeLookModeInvoke();
        Frame();
        // Announce attaches these components from the node's name, so they can be fetched only
        // after it has run.
        chairController = chair->GetComponent<FurnitureController>();
        drag = chair->GetComponent<FurnitureDraggable>();
        turn = chair->GetComponent<RotationController>();
    }

    engine::PointerEventData At(const Vector2& position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }
    // The node inserted above the chair at the announcement. It carries the placement, so drags
    // and turns of a floor object show here while the chair stays at its local origin.
    engine::SceneObject& Wrapper() { return *chair->parent(); }

    SceneObject* chair = nullptr;
    FurnitureController* chairController = nullptr;
    FurnitureDraggable* drag = nullptr;
    RotationController* turn = nullptr;
};

TEST_F(InteractablesTest, ATapOpensTheInteractionMenuThroughTheDirectorAndScalesWhilePressed) {
    auto press = At({400, 300});
    chairController->OnPointerDown(press);
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), chairController);
    // The press names the real-scale copy, yet the dollhouse twin becomes active with it, because
    // the pair is looked up by id.
    EXPECT_EQ(playspace->ActiveDollhouseFurnitureObject.Get(),
              &registry->Find(1201)->Dollhouse->gameObject());
    ExpectNear(chair->transform().localScale(), Vector3(1.05f));
    chairController->OnPointerUp(press);
    ExpectNear(chair->transform().localScale(), Vector3(1.0f));
}

TEST_F(InteractablesTest, WatchingRolesGetNoMenuAndNoScale) {
    for (const char* role : {"observer", "host"}) {
        SCOPED_TRACE(role);
        playspace->currentRole = role;
        // Cleared for each role, so that the check below sees this press and nothing left from
        // before.
        playspace->ActiveFurnitureObject = nullptr;
        auto press = At({400, 300});
        chairController->OnPointerDown(press);
        EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
        ExpectNear(chair->transform().localScale(), Vector3(1.0f));
        // The click handler is called without a pointer event as well, since the role has to hold
        // back the scale on that path too.
        chairController->ClickHandler();
        ExpectNear(chair->transform().localScale(), Vector3(1.0f));
    }
}

TEST_F(InteractablesTest, TheDollhouseCopyOpensNoMenuButScales) {
    FurnitureController& copy = *registry->Find(1201)->Dollhouse;
    auto press = At({400, 300});
    copy.OnPointerDown(press);
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
    ExpectNear(copy.transform().localScale(), Vector3(1.05f));
}

TEST_F(InteractablesTest, AnEnabledHandleMeansNoMenu) {
    drag->SetEnabled(true);
    auto press = At({400, 300});
    chairController->OnPointerDown(press);
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
}

// The reference starts at the press, x = 400, and moves only when a turn happens. 404 is 4 px away
// and does nothing; 406 is 6 away, turns 45 degrees to 315 and becomes the reference. 410 is again
// 4 away, and 412 is 6 from 406 and gives 270. Had 410 moved the reference, 412 would be 2 px off
// and do nothing. 405 lies 7 px back and returns to 315.
TEST_F(InteractablesTest, ATurnNeedsMoreThanFivePixelsFromTheLastReference) {
    struct Step {
        float x;
        float yaw;  // the wrapper's yaw after the drag event
    };
    const Step steps[] = {{404, 0}, {406, 315}, {410, 315}, {412, 270}, {405, 315}};
    turn->SetEnabled(true);
    auto press = At({400, 300});
    turn->OnPointerDown(press);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        auto moved = At({step.x, 300});
        turn->OnDrag(moved);
        EXPECT_NEAR(Wrapper().transform().eulerAngles().y, step.yaw, 1e-3f);
    }
    turn->OnPointerUp(press);
    // Turning is a one-shot mode: the release switches the component off and ends the interaction,
    // so a further turn needs it enabled again.
    EXPECT_FALSE(turn->IsEnabled());
    EXPECT_FALSE(chairController->IsInteracting());
}

TEST_F(InteractablesTest, AFloorObjectKeepsItsHeightWhileDraggedAndTheReleaseMovesBothCopies) {
    drag->SetEnabled(true);
    Frame();
    const float height = chair->transform().position().y;
    const Vector2 from = ScreenPointOf(chair->transform().position());
    auto press = At(from);
    drag->OnPointerDown(press);
    EXPECT_TRUE(chairController->IsInteracting());
    // The same pointer position is sent forty times. The height is checked after each event, the
    // distance travelled only once they have all run.
    for (int i = 0; i < 40; ++i) {
        auto moved = At(from + Vector2(120, 40));
        drag->OnDrag(moved);
        EXPECT_NEAR(chair->transform().position().y, height, 1e-4f);
    }
    EXPECT_GT(glm::length(Wrapper().transform().position() - Vector3(1, 0, 2)), 0.2f);
    drag->OnPointerUp(press);
    EXPECT_FALSE(drag->IsEnabled());
    EXPECT_FALSE(chairController->IsInteracting());
    const SceneObject* dollhouseWrapper = registry->Find(1201)->Dollhouse->gameObject().parent();
    // Compared in local space, because the dollhouse is shown at 0.02 of real scale and the world
    // positions of the two wrappers differ.
    ExpectNear(dollhouseWrapper->transform().localPosition(), Wrapper().transform().localPosition());
}

TEST_F(InteractablesTest, AMoveOfAWallObjectTurnsTheObjectAndMovesTheWrappers) {
    // The family name is read at the time of the move, so changing it here is enough to take the
    // wall branch, and changing it back below takes the floor branch.
    chairController->familyName = "Wall";
    const engine::Quaternion turned = engine::Euler({0, 90, 0});
    director->NetworkMoveFurniture(1201, {3, 0, 4}, turned);
    ExpectNear(Wrapper().transform().localPosition(), {3, 0, 4});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1. For a wall object the turn goes to the object, and its wrapper keeps the
    // identity rotation.
    EXPECT_NEAR(glm::abs(glm::dot(chair->transform().localRotation(), turned)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::abs(glm::dot(Wrapper().transform().localRotation(), engine::IdentityRotation())), 1.0f,
                1e-5f);

    chairController->familyName = "Floor";
    director->NetworkMoveFurniture(1201, {3, 0, 4}, turned);
    EXPECT_NEAR(glm::abs(glm::dot(Wrapper().transform().localRotation(), turned)), 1.0f, 1e-5f);
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), chairController);
}

TEST_F(InteractablesTest, AWallObjectFacingAlongXWithinToleranceHasItsXPinned) {
    struct Case {
        float yaw;
        bool pinsX;
    };
    // -90 and 450 read back as 270 and 90 and so count. 89.6 and 270.4 are 0.4 degrees off and
    // still pass, while 92 is 2 degrees off and fails, which puts the tolerance between those two
    // distances.
    const Case cases[] = {{90, true}, {89.6f, true}, {270.4f, true}, {-90, true}, {450, true},
                          {0, false}, {45, false},   {180, false},   {92, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.yaw);
        // As a transform reads it back.
        chair->transform().SetLocalEulerAngles({0, row.yaw, 0});
        EXPECT_EQ(FurnitureDraggable::FacesAlongX(chair->transform().localEulerAngles().y), row.pinsX);
    }
    // Two eighth turns read back near, not exactly at, 90 degrees.
    chair->transform().SetLocalRotation(engine::AngleAxis(45, engine::kUp) *
                                        engine::AngleAxis(45, engine::kUp));
    EXPECT_TRUE(FurnitureDraggable::FacesAlongX(chair->transform().localEulerAngles().y));
}

TEST_F(InteractablesTest, AWallObjectHangsOnTheWallBehindItAndTakesItsId) {
    // A negative result means the name has no layer yet. The check keeps a layer that is already
    // defined from being defined again.
    if (engine::Layers::NameToLayer("Wall") < 0)
        engine::Layers::Define(11, "Wall");
    SceneObject& wall = scene().CreateObject("Wall");
    wall.SetLayer(engine::Layers::NameToLayer("Wall"));
    wall.transform().SetPosition({0, 1, 5});
    // With a depth of 0.2 centred on z = 5, the near face lies at 4.9, which is 0.1 m behind the
    // wrapper at 4.8.
    wall.AddComponent<engine::BoxCollider>().size = {10, 3, 0.2f};
    wall.AddComponent<WallInteraction>().wallId = 77;
    SceneObject& shelfWrapper = scene().CreateObject("Shelf_parent");
    shelfWrapper.transform().SetPosition({0, 1, 4.8f});
    shelfWrapper.transform().SetEulerAngles({0, 180, 0});  // its back faces the wall
    SceneObject& shelf = shelfWrapper.CreateChild("Shelf");
    auto& controller = shelf.AddComponent<FurnitureController>();
    // The id has to be set before Init, which builds it into the name of the ray's start node,
    // "RaycastPoint#5".
    controller.id = 5;
    controller.Init(ObjectType::OnWall);
    ASSERT_NE(controller.RaycastPoint(), nullptr);
    EXPECT_EQ(controller.RaycastPoint()->name(), "RaycastPoint#5");
    EXPECT_EQ(controller.CurrentParent(), &wall);
    // Init hangs the wrapper, not the shelf itself, under the wall it finds, and takes over that
    // wall's id as parentId.
    EXPECT_EQ(shelfWrapper.parent(), &wall);
    EXPECT_EQ(controller.parentId, 77);
}

TEST_F(InteractablesTest, GetFurnitureHoldersByIdIgnoresUnknownIds) {
    playspace->ActiveFurnitureObject = nullptr;
    registry->getFurnitureHoldersById(999);
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
    director->BringUpMenu(999, 1, 1, -1, -1);  // an unknown id only closes the menus
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
    director->BringUpMenu(1201, 0, 1, -1, -1);  // a close still makes the pair active
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), chairController);
}

TEST_F(InteractablesTest, TheSpawnLookupsGiveTheFirstEntryOfAnId) {
    TargetManager& targets = *TargetManager::Instance();
    // Both entries share id 4 but differ in family, so the family name returned tells which of
    // them the lookup took.
    SpawnableObject first, second;
    first.ObjectId = second.ObjectId = 4;
    first.ObjectFamily = "Chairs";
    second.ObjectFamily = "Lamps";
    SceneObject& model = scene().CreateObject("Armchair");
    first.SetSpawnableObjectGO(&model);
    targets.allSpawnableObjectButtons = {&first, &second};
    EXPECT_EQ(targets.GetSpawnItem(4), &model);
    EXPECT_EQ(targets.GetSpawnItemFamilyName(4), "Chairs");
    EXPECT_EQ(targets.GetSpawnItem(5), nullptr);
    // An unknown id gives an empty optional, which a caller can tell apart from an entry whose
    // family is an empty string.
    EXPECT_EQ(targets.GetSpawnItemFamilyName(5), std::nullopt);
    // The list holds the addresses of two locals of this test, so it has to be emptied before they
    // go out of scope.
    targets.allSpawnableObjectButtons.clear();
}

TEST_F(InteractablesTest, ATrainingModelBlinksUntilHoveredAndThenLifts) {
    SceneObject& console = scene().CreateObject("Console");
    auto& station = console.AddComponent<FurnitureController>();
    // Set before the first frame, which is when the blinking is expected to start.
    station.trainingModel = true;
    Frame();
    EXPECT_TRUE(station.isLerpColor);
    auto enter = At({0, 0});
    station.OnPointerEnter(enter);
    EXPECT_FALSE(station.isLerpColor);
    // The lift is approached over many frames, so the test waits for it to settle before comparing
    // within 1 mm. The way down after the exit gets the same time.
    Frames(300);
    EXPECT_NEAR(console.transform().localPosition().y, FurnitureController::kHoverLift, 1e-3f);
    station.OnPointerExit(enter);
    EXPECT_TRUE(station.isLerpColor);
    Frames(300);
    EXPECT_NEAR(console.transform().localPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace velmora::test
