/*
 * Teleports the user by double taps on the dollhouse floor and by dropping the roaming meeple
 * there, and checks who may trigger it, in which modes, and what is left afterwards. A teleport
 * shows as a move of the real-scale model, so the tests park that model at a far spot and look
 * whether it has left. Settings and nodes are prepared first and take effect with Load. Later
 * tests call the director's receiving methods directly to check its time stamps and echoes, and
 * the rest cover visibility, points of interest and resting size.
 */
#include <gtest/gtest.h>

#include "collaboration/SocketNetworkManager.h"
#include "engine/physics/BoxCollider.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/meeples/MeepleHandDraggable.h"
#include "stage/meeples/MeepleManager.h"
#include "stage/meeples/RoamingMeepleController.h"
#include "tests/stage/playspace/StageTestScene.h"

namespace velmora::test {
namespace {

// Counts the teleports of the floors created before it in a frame: a tap teleport shows the first
// remote marker, which this hides again.
class TeleportCounter : public engine::Component {
public:
    engine::SceneObject* marker = nullptr;
    int count = 0;
    // The marker serves as a flag that is re-armed by hiding it. Without that, a second teleport
    // later in the same frame would look the same as one.
    void Update() override {
        if (marker->activeSelf()) {
            ++count;
            marker->SetActive(false);
        }
    }
};

// Space 12 at k = 50 whose dollhouse has one floor 0.4 m across on the meeple placement surface,
// its top at the table top (1 m up), seen from the orbit camera.
class MeeplesTest : public StageTestScene {
protected:
    static constexpr Vector3 kTapped{2, 0, 3};  // dollhouse-model position on the floor

    MeeplesTest() {
        SpaceAssetData& space = NewSpace(12, 0.02f);
        settings = &space.MediaFilePropertyBag;
        floor = &DollhouseFloorNode(*dollhouseModel, "Floor", {20, 0.1f, 20});
        Node(*dollhouseModel, "DefaultMeeplePosition", {-5, 0, -5});
        // Starts hidden, so that finding it active means a teleport has shown it.
        marker = &holder->CreateChild("Marker");
        marker->SetActive(false);
        meeple = playspace->RoamingMeeple.Get();
        drag = meeple->GetComponent<MeepleHandDraggable>();
        controller = meeple->GetComponent<RoamingMeepleController>();
    }
    // Call this after changing settings or adding nodes. It can be called again on the same space,
    // which is how some tests switch a setting halfway.
    void Load() {
        Announce();
        Frame();
    }

    // Uses the transform of the current space's dollhouse model, so the result includes its 0.02
    // scale: two model units become 4 cm.
    Vector3 World(const Vector3& dollhouseLocal) {
        return spaces->currentSpace->DollHouseModelGO()->transform().TransformPoint(dollhouseLocal);
    }
    // Asks the playspace for the target instead of repeating its formula. Tests using this check
    // that the teleport arrives there, not how the target is computed.
    Vector3 ExpectedLocation(const Vector3& dollhouseLocal) {
        return playspace->CalculateTeleportLocation(World(dollhouseLocal));
    }
    // Moves the real-scale model away, so that a teleport shows.
    void MoveAway() { RealscaleRoot().SetPosition({100, 0, 100}); }
    // Tells something only after MoveAway, because it measures the distance from that parking
    // spot.
    bool Teleported() { return glm::length(RealscaleRoot().position() - Vector3(100, 0, 100)) > 1e-3f; }
    // The second tap stays held, so a test has to call Release before it taps again.
    void DoubleTapOn(const Vector3& world) { DoubleTapAndHold(ScreenPointOf(world)); }
    // Where the active camera's ray through a screen point meets the dollhouse floor.
    Vector3 FloorHit(const Vector2& at) {
        const engine::Ray ray = ActiveCamera()->ScreenPointToRay({at.x, at.y, 0});
        // The mask keeps just the placement layer, so the ray passes through the meeple and
        // whatever else stands in front of the floor.
        const auto hit =
            engine::Physics::Raycast(ray.origin, ray.direction, 500, 1 << app::kMeeplePlacementLayer);
        EXPECT_TRUE(hit);
        // EXPECT_TRUE does not end the helper, so a miss returns the origin instead of reading an
        // empty hit.
        return hit ? hit->point : Vector3(0.0f);
    }

    SpaceMetaData* settings = nullptr;
    SceneObject* floor = nullptr;
    SceneObject* marker = nullptr;
    SceneObject* meeple = nullptr;
    MeepleHandDraggable* drag = nullptr;
    RoamingMeepleController* controller = nullptr;
};

// ---- Double tap on the dollhouse ----

TEST_F(MeeplesTest, ADoubleTapInOrbitTeleportsOnceAndFliesIntoFreeLook) {
    Load();
    MoveAway();
    // Measured before the tap, which sets the camera moving; afterwards the same screen point
    // would meet another spot.
    const Vector3 hit = FloorHit(ScreenPointOf(World(kTapped)));
    DoubleTapOn(World(kTapped));
    ExpectNear(RealscaleRoot().position(), playspace->CalculateTeleportLocation(hit));
    EXPECT_TRUE(rig->isMoving);
    EXPECT_TRUE(marker->activeSelf());
    // Held, the second tap acts no more.
    MoveAway();
    Frames(5);
    EXPECT_FALSE(Teleported());
    Release();
}

TEST_F(MeeplesTest, OfAllTheFloorsOneActsOnADoubleTap) {
    // The counters are created so that each follows one floor: floor, Counter1, Floor2, Counter2.
    // If both floors acted, Counter1 would count one and hide the marker, and Counter2 would count
    // the next, making 2. Either floor may be the one that acts, so the sum is compared.
    auto& first = scene().CreateObject("Counter1").AddComponent<TeleportCounter>();
    DollhouseFloorNode(*dollhouseModel, "Floor2", {20, 0.1f, 20});
    auto& second = scene().CreateObject("Counter2").AddComponent<TeleportCounter>();
    first.marker = second.marker = marker;
    Load();
    DoubleTapOn(World(kTapped));
    EXPECT_EQ(first.count + second.count, 1);
    Release();
}

TEST_F(MeeplesTest, ADoubleTapDoesNothingInFreeLookOverTheUiOrWithoutRealscale) {
    Load();
    hub->OnFreeLookModeInvoke();
    MoveAway();
    DoubleTapOn(World(kTapped));
    EXPECT_FALSE(Teleported());
    Release();

    // The model is still parked from the free-look part, so the next check needs no second
    // MoveAway.
    hub->OnOrbitModeInvoke();
    Frame();
    // Computed anew, because the orbit camera sees the point elsewhere on the screen than the
    // free-look camera did.
    const Vector2 at = ScreenPointOf(World(kTapped));
    // The 40 by 40 panel starts 20 px before the point on both axes, so the tap falls on its
    // centre.
    engine::Image& panel = UiBox("Panel", at - Vector2(20, 20), {40, 40});
    DoubleTapAndHold(at);
    EXPECT_FALSE(Teleported());
    Release();
    panel.gameObject().SetActive(false);
    Frames(30);

    settings->IsRealscaleDisabled = true;
    Load();
    // Has to follow Load, which places the real-scale model itself and would undo an earlier
    // parking.
    MoveAway();
    DoubleTapOn(World(kTapped));
    EXPECT_FALSE(Teleported());
    Release();
}

TEST_F(MeeplesTest, InARADoubleTapTeleportsWithoutChangingTheMode) {
    SceneObject& origin = scene().CreateObject("AROrigin");
    // The object stays inactive until the manager has been added and disabled, so the manager does
    // not become enabled when the object is switched on.
    origin.SetActive(false);
    auto& anchoring = origin.AddComponent<ARAnchorPlacementManager>();
    anchoring.SetEnabled(false);
    origin.SetActive(true);
    SceneObject& arObject = scene().CreateObject("ARCamera");
    anchoring.ArCamera = &arObject.AddComponent<engine::Camera>();
    arObject.transform().SetPosition({0, 2.1f, -1.8f});
    arObject.transform().SetEulerAngles({25, 0, 0});
    arObject.SetActive(false);
    Load();
    hub->OnARModeInvoke();
    Frame();
    // Screen points are computed from the active camera, so the taps below mean nothing unless the
    // AR camera has taken over.
    ASSERT_EQ(ActiveCamera(), anchoring.ArCamera.Get());
    engine::Transform& shared = playspace->SharedCollection->transform();
    MoveAway();
    DoubleTapOn(World(kTapped));
    EXPECT_TRUE(Teleported());
    EXPECT_EQ(rig->cameraMode, CameraMode::ARMode);
    EXPECT_FALSE(rig->isMoving);
    // The shared collection must stay put: the teleport moves the real-scale model, and the table
    // with the dollhouse keeps its place.
    ExpectNear(shared.position(), {0, 0, 0});
    Release();
}

// ---- The roaming meeple ----

TEST_F(MeeplesTest, TheDragFollowsThePointerPastTheMeepleItselfAtItsOwnHeight) {
    Load();
    meeple->transform().SetPosition(World(kTapped));
    Frame();
    // Aims slightly off the meeple's pivot, at a pixel where the meeple itself lies in front of
    // the floor.
    const Vector3 centre = meeple->transform().TransformPoint({0, 0, -0.03f});
    const Vector2 at = ScreenPointOf(centre);
    const Vector3 height = meeple->transform().position();
    const Vector3 onFloor = FloorHit(at);  // behind the meeple
    drag->DragTo(at);
    // x and z come from the floor behind the meeple, y from the meeple. If the ray stopped at the
    // meeple's own collider, the meeple would creep towards the camera with each drag event.
    ExpectNear(meeple->transform().position(), {onFloor.x, height.y, onFloor.z}, 1e-4f);
}

TEST_F(MeeplesTest, ADropOnTheFloorTeleportsEveryoneThereAndTheMeepleReturnsHome) {
    Load();
    const Vector3 home = meeple->transform().position();
    MoveAway();
    auto press = engine::PointerEventData{};
    int drags = 0;
    // Kept in a variable because the same delegate is needed for Remove, and removed within the
    // test because it refers to a local counter.
    engine::Delegate<void()> countDrags = [&] { ++drags; };
    hub->OnMeepleDrag.Add(countDrags);
    drag->OnPointerDown(press);
    EXPECT_TRUE(controller->IsSelected);
    // Stands in for the drag. The release goes by where the meeple is, as the event carries no
    // position.
    meeple->transform().SetPosition(World(kTapped));
    // Set beforehand to show that the drop clears the flag and still teleports.
    playspace->StopNextRaiseEvent = true;
    drag->OnPointerUp(press);
    hub->OnMeepleDrag.Remove(countDrags);
    EXPECT_EQ(drags, 1);
    ExpectNear(RealscaleRoot().position(), ExpectedLocation(kTapped), 1e-3f);
    EXPECT_EQ(rig->cameraMode, CameraMode::FreeLookMode);
    ExpectNear(meeple->transform().position(), home);
    EXPECT_FALSE(controller->IsSelected);
    EXPECT_FALSE(playspace->StopNextRaiseEvent);
}

TEST_F(MeeplesTest, ADropBesideTheDollhouseSendsNothingAndTheMeepleStillReturns) {
    Load();
    const Vector3 home = meeple->transform().position();
    MoveAway();
    // The floor is 0.4 m across, so it ends 0.2 m from its centre, and x = 0.5 is well outside.
    meeple->transform().SetPosition({0.5f, 1.0f, 0.0f});  // on the table, off the dollhouse floor
    auto press = engine::PointerEventData{};
    drag->OnPointerUp(press);
    EXPECT_FALSE(Teleported());
    EXPECT_EQ(rig->cameraMode, CameraMode::OrbitMode);
    ExpectNear(meeple->transform().position(), home);
}

TEST_F(MeeplesTest, AnOwnDropAlwaysTeleportsWhileOthersPassTheTimeStampGate) {
    Load();
    director->RemoteMeeplePlaced(World({1, 0, 1}));
    // Its time stamp may equal the first one's, which the gate would refuse from another user. As
    // an own drop it still moves the model.
    director->RemoteMeeplePlaced(World({4, 0, -2}));  // within the same second
    ExpectNear(RealscaleRoot().position(), ExpectedLocation({4, 0, -2}), 1e-3f);

    const std::int32_t newest = director->FunctionTimeStamp[NetworkDirector::kRemoteMeeplePlaced];
    SerializedVectorThree remote;
    remote.UserId = 42;
    remote.index = -1;
    remote.Pos = {7, 0, 7};
    remote.timeStamp = newest;  // not newer: dropped
    director->_RemoteMeeplePlaced(remote, false);
    ExpectNear(RealscaleRoot().position(), ExpectedLocation({4, 0, -2}), 1e-3f);
    remote.timeStamp = newest + 1;
    director->_RemoteMeeplePlaced(remote, false);
    ExpectNear(RealscaleRoot().position(), {7, 0, 7}, 1e-3f);

    SerializedVectorThree own = remote;
    own.UserId = 0;
    own.Pos = {-3, 0, 1};
    // The stored stamp is newest + 1 by now, so this record is 11 behind and passes only as an own
    // drop.
    own.timeStamp = newest - 10;  // older, but this user's own drop
    director->_RemoteMeeplePlaced(own, true);
    ExpectNear(RealscaleRoot().position(), {-3, 0, 1}, 1e-3f);
    // The old own record must not lower the stored stamp, or outdated records of other users would
    // pass the gate again.
    EXPECT_EQ(director->FunctionTimeStamp[NetworkDirector::kRemoteMeeplePlaced], newest + 1);
}

TEST_F(MeeplesTest, AMeepleSyncPlacesTheRoamingMeepleAndTellsTheSubscribersOnce) {
    Load();
    int teleports = 0;
    engine::Delegate<void()> count = [&] { ++teleports; };
    director->UserTeleportEvent.Add(count);
    const engine::Quaternion turned = engine::Euler({0, 90, 0});
    director->ServerSyncMeeple({0.1f, 0, 0.2f}, turned);
    ExpectNear(meeple->transform().localPosition(), {0.1f, 0, 0.2f});
    EXPECT_EQ(teleports, 1);
    // The relay's echo of this user's own record changes nothing.
    TransformData echo;
    echo.userId = 0;
    // Far from the synced position, so that applying the echo could not go unnoticed.
    echo.position = {5, 5, 5};
    director->_SyncMeeple(echo, false);
    ExpectNear(meeple->transform().localPosition(), {0.1f, 0, 0.2f});
    EXPECT_EQ(teleports, 1);
    director->UserTeleportEvent.Remove(count);
}

TEST_F(MeeplesTest, ASpaceWithMeeplesDisabledHidesEveryMeepleRoot) {
    settings->MeepleDisabled = true;
    Load();
    const auto& roots = MeepleManager::Instance()->meepleVisibilityRoots;
    // With an empty list both loops below would pass without checking anything.
    ASSERT_FALSE(roots.empty());
    for (const auto& root : roots)
        EXPECT_FALSE(root->activeSelf());
    settings->MeepleDisabled = false;
    Load();
    for (const auto& root : roots)
        EXPECT_TRUE(root->activeSelf());
}

TEST_F(MeeplesTest, PointsOfInterestAreRecordedOnEnterClearedOnExitAndSlidOnto) {
    Load();
    SceneObject& kitchen = scene().CreateObject("POIKitchen");
    kitchen.transform().SetPosition({0.1f, 1.0f, 0.1f});
    auto& kitchenZone = kitchen.AddComponent<engine::BoxCollider>();
    // Its name lacks the "POI" that the kitchen's has, and entering it records nothing.
    auto& hall = scene().CreateObject("Hall").AddComponent<engine::BoxCollider>();
    controller->OnTriggerEnter(hall);
    EXPECT_FALSE(controller->inPOI_Vicinity);
    controller->OnTriggerEnter(kitchenZone);
    EXPECT_EQ(controller->currentPOI.Get(), &kitchen);
    EXPECT_TRUE(controller->inPOI_Vicinity);
    // The request is used up by the next frame: the meeple stands on the recorded point and the
    // flag is false again.
    controller->slideToPOI = true;
    Frame();
    ExpectNear(meeple->transform().position(), {0.1f, 1.0f, 0.1f});
    EXPECT_FALSE(controller->slideToPOI);
    controller->OnTriggerExit(kitchenZone);
    EXPECT_EQ(controller->currentPOI.Get(), nullptr);
    EXPECT_FALSE(controller->inPOI_Vicinity);
}

TEST_F(MeeplesTest, UnzoomedTheMeepleSettlesAtItsRestSize) {
    Load();
    ASSERT_FLOAT_EQ(controller->restSize, 1.0f);
    meeple->transform().SetLocalScale(Vector3(1.1f));
    Frames(20);
    ExpectNear(meeple->transform().localScale(), Vector3(1.0f));
    // While gazed at, the meeple aims for 1.1 times its rest size of 1.0; before this call the
    // same frames brought it from 1.1 down to 1.0.
    controller->OnGazeEnter();
    Frames(20);
    ExpectNear(meeple->transform().localScale(), Vector3(1.1f));
}

}  // namespace
}  // namespace velmora::test
