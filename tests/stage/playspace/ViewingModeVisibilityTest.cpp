/*
 * Raises the stage's mode events on the shared hub and checks which objects the playspace then
 * shows, where it puts the real-size model, and what it resets. The main table test gives the
 * playspace a space and the AR flags, forces the watched objects on or off, raises one event and
 * reads the objects back. That forced state is part of the check, because a row may say that an
 * object is left as it was. The later tests use the same fixture for free-look and AR placement,
 * going home, role ids, tap-and-hold timing and the table height.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "tests/stage/playspace/StageTestScene.h"

namespace velmora::test {
namespace {

// Raise turns each of these into a hub call, so a new value needs a case there or its rows would
// raise nothing.
enum class ModeEvent { Orbit, FreeLook, AR, StartAnchorPlacement, AnchorPlaced };

// What the stage shows after an event; nullopt: left as it was.
struct Shown {
    // The order matters because the rows fill these by position. The meeples field stands for two
    // objects, the roaming meeple and the marker holder.
    std::optional<bool> avatars, realscale, dollhouse, stage, meeples, ring;
};

// Rows are filled by position too, so a row that needs settings has to spell out both AR flags
// first. The default settings function does nothing, which leaves the space's metadata at its
// defaults.
struct VisibilityCase {
    const char* name;
    ModeEvent event;
    Shown shown;
    bool arSupported = false;
    bool anchored = false;
    std::function<void(SpaceMetaData&)> settings = [](SpaceMetaData&) {};
};

class ViewingModeVisibilityTest : public StageTestScene {
protected:
    ViewingModeVisibilityTest() {
        SceneObject& origin = scene().CreateObject("AROrigin");
        // The object is inactive while the component is added, so the component is already
        // disabled when the object goes live.
        origin.SetActive(false);
        anchoring = &origin.AddComponent<ARAnchorPlacementManager>();
        anchoring->SetEnabled(false);  // only its flags are read here
        origin.SetActive(true);
        avatar = &scene().CreateObject("Avatar");
        // The null entry stands ahead of the avatar, so the events have to get past an empty slot
        // to reach the one whose visibility is checked.
        RemoteHeadManagerWithCustomHead::Instance()->AvatarPrefabList = {nullptr, avatar};
    }

    void Raise(ModeEvent event) {
        switch (event) {
            case ModeEvent::Orbit:
                hub->OnOrbitModeInvoke();
                break;
            case ModeEvent::FreeLook:
                hub->OnFreeLookModeInvoke();
                break;
            case ModeEvent::AR:
                hub->OnARModeInvoke();
                break;
            case ModeEvent::StartAnchorPlacement:
                hub->OnStartAnchorPlacementInvoke();
                break;
            case ModeEvent::AnchorPlaced:
                hub->OnAnchorPlacedInvoke();
                break;
        }
    }
    // Has to cover the same objects as Expect. An object missing here would carry its state over
    // from the previous row, and the comparison with the state before the event would mean
    // nothing. The ring is switched through its sprite component, the others through their
    // objects.
    void SetAll(bool on) {
        avatar->SetActive(on);
        playspace->RealSizeModelContainer->SetActive(on);
        playspace->DollhouseModelContainer->SetActive(on);
        playspace->Stage->SetActive(on);
        playspace->RoamingMeeple->SetActive(on);
        holder->SetActive(on);
        playspace->dollHouseRingSprite->SetEnabled(on);
    }
    // A field without a value falls back to the state set by SetAll. When anchor placement starts,
    // the dollhouse has no value, so it must still be on after SetAll(true) and still off after
    // SetAll(false). The objects' own flags are read, so an inactive parent does not change the
    // result.
    void Expect(const Shown& shown, bool before) {
        EXPECT_EQ(avatar->activeSelf(), shown.avatars.value_or(before)) << "avatars";
        EXPECT_EQ(playspace->RealSizeModelContainer->activeSelf(), shown.realscale.value_or(before))
            << "realscale";
        EXPECT_EQ(playspace->DollhouseModelContainer->activeSelf(), shown.dollhouse.value_or(before))
            << "dollhouse";
        EXPECT_EQ(playspace->Stage->activeSelf(), shown.stage.value_or(before)) << "stage";
        // The camera rig's orbit switch, which runs after the stage here, shows the roaming meeple
        // itself; the marker holder shows what the stage decided.
        if (!(roamingShownByRig && shown.meeples == false)) {
            EXPECT_EQ(playspace->RoamingMeeple->activeSelf(), shown.meeples.value_or(before))
                << "roaming meeple";
        }
        EXPECT_EQ(holder->activeSelf(), shown.meeples.value_or(before)) << "marker holder";
        EXPECT_EQ(playspace->dollHouseRingSprite->IsEnabled(), shown.ring.value_or(before)) << "ring sprite";
    }

    ARAnchorPlacementManager* anchoring = nullptr;
    SceneObject* avatar = nullptr;
    // Set per row by the table test and left false elsewhere. It skips the roaming meeple check
    // only when the row expects an explicit false, as in orbit with real scale disabled; a field
    // without a value does not equal false and is still checked.
    bool roamingShownByRig = false;
};

TEST_F(ViewingModeVisibilityTest, EachModeEventShowsItsStageObjects) {
    const Shown orbit{false, false, true, true, true, true};
    const Shown bothModels{true, true, true, true, true, true};
    // In the AR rows, an unsupported device shows the same as a supported and anchored one.
    // Supported but not yet anchored hides the avatars, both models and the stage, and keeps the
    // meeples and the ring. DisableTableRing hides the ring in orbit but not in AR.
    const VisibilityCase cases[] = {
        {"orbit", ModeEvent::Orbit, orbit},
        {"orbit, real scale disabled",
         ModeEvent::Orbit,
         {false, false, true, true, false, true},
         false,
         false,
         [](SpaceMetaData& m) { m.IsRealscaleDisabled = true; }},
        {"orbit, no table ring",
         ModeEvent::Orbit,
         {false, false, true, true, true, false},
         false,
         false,
         [](SpaceMetaData& m) { m.DisableTableRing = true; }},
        {"free look", ModeEvent::FreeLook, {true, true, false, false, false, std::nullopt}},
        {"AR not supported", ModeEvent::AR, bothModels},
        {"AR supported and anchored", ModeEvent::AR, bothModels, true, true},
        {"AR supported, not anchored", ModeEvent::AR, {false, false, false, false, true, true}, true, false},
        {"AR, no table ring: the ring comes back", ModeEvent::AR, bothModels, false, false,
         [](SpaceMetaData& m) { m.DisableTableRing = true; }},
        {"AR, no dollhouse in AR",
         ModeEvent::AR,
         {true, true, true, false, false, true},
         false,
         false,
         [](SpaceMetaData& m) { m.IsDollHouseDisabledARMode = true; }},
        {"AR, meeples disabled",
         ModeEvent::AR,
         {true, true, true, true, false, true},
         false,
         false,
         [](SpaceMetaData& m) { m.MeepleDisabled = true; }},
        {"anchor placement starts",
         ModeEvent::StartAnchorPlacement,
         {false, false, std::nullopt, false, std::nullopt, std::nullopt}},
        {"anchor placed", ModeEvent::AnchorPlaced, {true, true, true, true, std::nullopt, std::nullopt}},
        {"anchor placed, no dollhouse in AR",
         ModeEvent::AnchorPlaced,
         {true, true, true, false, std::nullopt, std::nullopt},
         false,
         false,
         [](SpaceMetaData& m) { m.IsDollHouseDisabledARMode = true; }},
    };
    for (const VisibilityCase& row : cases) {
        // Starting from all shown catches a missing hide and starting from all hidden catches a
        // missing show. A field without a value needs both passes to prove that the event left it
        // alone.
        for (bool before : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (before ? ", all shown before" : ", all hidden before"));
            SpaceAssetData space;
            space.SectionObjectID = 12;
            // The settings go into the property bag before the space becomes the current one, so
            // the event already sees them.
            row.settings(space.MediaFilePropertyBag);
            playspace->currentSpace = space;
            anchoring->isARSupported = row.arSupported;
            anchoring->isAnchorindDone = row.anchored;
            // Comes right before the event, so that nothing else can change the objects between
            // the known state and the check.
            SetAll(before);
            Raise(row.event);
            roamingShownByRig = row.event == ModeEvent::Orbit;
            Expect(row.shown, before);
        }
    }
}

// With no current space there is no metadata to decide by. AR entry then leaves everything alone,
// while a placed anchor still shows the avatars and both models but not the stage.
TEST_F(ViewingModeVisibilityTest, WithoutASpaceARChangesNothingAndAnAnchorLeavesTheStage) {
    playspace->currentSpace.reset();
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        SetAll(before);
        hub->OnARModeInvoke();
        // The empty braces give no field a value, so each object must be as SetAll left it.
        Expect({}, before);
        SetAll(before);
        hub->OnAnchorPlacedInvoke();
        Expect({true, true, true, std::nullopt, std::nullopt, std::nullopt}, before);
    }
}

TEST_F(ViewingModeVisibilityTest, FreeLookPlacesTheRealscaleModelAtTheFreeLookStartWhenThereIsOne) {
    NewSpace(12, 0.02f);
    Announce();
    // A place no start node would give, so a move by the event would show.
    RealscaleRoot().SetPosition({7, 0, 7});
    hub->OnFreeLookModeInvoke();
    ExpectNear(RealscaleRoot().position(), {7, 0, 7});  // no "DefaultMeeple3DMode": it stays

    // The node is added after the space was announced, so it has to be found later than that. The
    // root goes to the node's position negated: (-4.5, 0, -3) gives (4.5, 0, 3).
    Node(*dollhouseModel, "DefaultMeeple3DMode", {-4.5f, 0, -3});
    // Going back to orbit first makes the next call a fresh entry into free look.
    hub->OnOrbitModeInvoke();
    hub->OnFreeLookModeInvoke();
    ExpectNear(RealscaleRoot().position(), {4.5f, 0, 3});

    // Entered by a teleport, free look keeps the teleport's place.
    hub->OnOrbitModeInvoke();
    playspace->TeleportToLocation({1, 0, 2}, -1);
    hub->OnFreeLookModeInvoke();
    ExpectNear(RealscaleRoot().position(), {1, 0, 2});
    // The teleport holds for one entry: the next one uses the start node again.
    hub->OnOrbitModeInvoke();
    hub->OnFreeLookModeInvoke();
    ExpectNear(RealscaleRoot().position(), {4.5f, 0, 3});
}

TEST_F(ViewingModeVisibilityTest, AREntryPlacesTheRealscaleModelAtTheMeepleStart) {
    NewSpace(12, 0.02f);
    Node(*dollhouseModel, "DefaultMeeplePosition", {2, 0, 1});
    Announce();
    RealscaleRoot().SetPosition({9, 0, 9});
    hub->OnARModeInvoke();
    // Negated as in free look, but from the other node: (2, 0, 1) gives (-2, 0, -1).
    ExpectNear(RealscaleRoot().position(), {-2, 0, -1});
}

TEST_F(ViewingModeVisibilityTest, GoingHomeResetsTheSharedCollectionAndTheSession) {
    playspace->SharedCollection->transform().SetPosition({1, 2, 3});
    playspace->SharedCollection->transform().SetEulerAngles({0, 40, 0});
    playspace->PrivateSessionId = "session-9";
    playspace->PreviousAudioChannel = "room-2";
    playspace->backButton = true;
    hub->OnVelmoraHomeInvoke();
    ExpectNear(playspace->SharedCollection->transform().position(), {0, 0, 0});
    // A quaternion and its negative are the same rotation, hence the absolute value. The 40 degree
    // turn set above would give cos 20, about 0.94, and fail.
    EXPECT_NEAR(
        glm::abs(glm::dot(playspace->SharedCollection->transform().rotation(), engine::IdentityRotation())),
        1.0f, 1e-5f);
    EXPECT_EQ(playspace->PrivateSessionId, "");
    EXPECT_EQ(playspace->PreviousAudioChannel, "");
    EXPECT_FALSE(playspace->backButton);
}

// Observer and host share an id. The match is case-sensitive, so "Trainer" falls to 0 just as an
// empty role does.
TEST_F(ViewingModeVisibilityTest, RolesMapToTheServicesRoleIds) {
    const std::pair<const char*, int> cases[] = {{"trainer", 2}, {"trainee", 3}, {"observer", 4},
                                                 {"host", 4},    {"", 0},        {"Trainer", 0}};
    for (const auto& [role, id] : cases) {
        SCOPED_TRACE(role);
        playspace->currentRole = role;
        EXPECT_EQ(playspace->GetUserRoleId(), id);
    }
}

TEST_F(ViewingModeVisibilityTest, TapAndHoldCallsBackAfterItsTimeUnlessStopped) {
    playspace->objectTapAndHoldTime = 1.0f;
    int calls = 0;
    playspace->TapAndHold([&] { ++calls; });
    Frames(30);  // 0.6 s
    EXPECT_EQ(calls, 0);
    Frames(30);
    EXPECT_EQ(calls, 1);
    playspace->TapAndHold([&] { ++calls; });
    Frames(10);
    playspace->StopTapAndHoldCoroutine();
    // Long enough for the second hold to have run out if it were still going: 10 and 60 frames
    // make 1.4 s against a hold time of 1 s.
    Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(ViewingModeVisibilityTest, TheTableTopTakesOneMetreOrTheSpacesOverriddenHeight) {
    struct Case {
        bool overridden;
        float height;
        float expected;
    };
    // The flag decides, not the number: 0.6 without the flag is ignored in favour of 1, and an
    // overridden height of 0 is taken as it is.
    const Case cases[] = {{false, 0.6f, 1.0f}, {true, 0.7f, 0.7f}, {true, 0.0f, 0.0f}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.height);
        SpaceAssetData space;
        space.MediaFilePropertyBag.OverrideDollhouseHeight = row.overridden;
        space.MediaFilePropertyBag.DollhouseHeight = row.height;
        hub->OnSpaceDownloadCompleteInvoke(space);
        ExpectNear(playspace->TableTopRoot()->transform().localPosition(), {0, row.expected, 0});
    }
}

}  // namespace
}  // namespace velmora::test
