/*
 * Checks which hint the coach marks controller shows, when it shows and hides it, and how the
 * played flags travel between the controller and the saved user. Tests prepare the saved list, AR
 * flags and space first, then call Controller, then raise hub events or call the controller
 * directly. Results are read from the active state of the hint screens, from CurrentCoachMarkType
 * and from the save data. Controller must run before ScreenOf, Shows or Visible, since these go
 * through the marks pointer it sets.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ui/coachmarks/CoachMarksScene.h"
#include "ui/coachmarks/DisableCoachMarkOnTap.h"

namespace velmora::test {
namespace {

using Type = CoachMarkType;

// The controller configured with a one-time, self-hiding free-look and AR hint and the four
// anchoring hints, which may come back and stay until replaced.
class CoachMarksTest : public CoachMarksScene {
protected:
    // The per-mark settings that Controller copies into coachMarkList; the last field of each list
    // entry, the played flag, starts as false there.
    struct Config {
        Type type;
        bool disableAutomatic;
        bool canPlayAgain;
    };
    // The order here becomes the order of coachMarkList, which the tests of the saved flags rely
    // on. ResetAnchor is the one mark with both flags set.
    static constexpr Config kMarks[] = {
        {Type::DoubeTapToFreeLook, true, false}, {Type::GoToARMode, true, false},
        {Type::MoveCamera, false, true},         {Type::TapFirstAnchor, false, true},
        {Type::TapSecondAnchor, false, true},    {Type::ResetAnchor, true, true},
    };

    // Makes the controller; it starts (restoring the saved flags) on the next frame.
    CoachMarksController& Controller() {
        // Saved flags must be in place before this is called, because the frame at the end is when
        // they are restored. The list is filled before that frame for the same reason.
        SceneObject& object = canvasObject->CreateChild("CoachMarks");
        marks = &object.AddComponent<CoachMarksController>();
        for (const Config& c : kMarks) {
            SceneObject& screen = Screen("Hint" + std::to_string(static_cast<int>(c.type)));
            marks->coachMarkList.push_back({c.type, screen, c.disableAutomatic, c.canPlayAgain, false});
        }
        set->coachMarksController = marks;
        Frame();
        return *marks;
    }
    SceneObject& ScreenOf(Type type) {
        for (const CoachMark& mark : marks->coachMarkList)
            if (mark.coachMarkType == type)
                return *mark.coachMarkScreen;
        // Throwing makes a test that asks for a type outside kMarks fail at once, and leaves no
        // path that returns without a screen.
        throw std::runtime_error("no such mark");
    }
    bool Shows(Type type) { return ScreenOf(type).activeSelf(); }
    int Visible() {
        int count = 0;
        for (const CoachMark& mark : marks->coachMarkList)
            count += mark.coachMarkScreen->activeSelf() ? 1 : 0;
        return count;
    }
    float Alpha(Type type) { return ScreenOf(type).GetComponent<engine::Image>()->color.a; }
    // The project load ends while the loading panel covers the view; then the panel closes.
    void LoadBehindThePanel() {
        loading->loadingPanel->SetActive(true);
        hub->OnProjectLoadCompleteInvoke(Project{});
        // One second is twice the 0.5 s wait, so a hint that ignored the open panel would be
        // visible by now.
        Seconds(1.0f);
        ASSERT_EQ(Visible(), 0);
        loading->loadingPanel->SetActive(false);
    }
    // Replaces the whole list in memory and writes it to disk, so a test that watches for a later
    // write has to remove the file first.
    void SavePlayed(std::vector<VelmoraCoachMark> list) {
        save->VelmoraUser().velmoraCoachMarkList = std::move(list);
        save->SaveData();
    }

    CoachMarksController* marks = nullptr;
};

TEST_F(CoachMarksTest, TheFirstRunShowsTheFreeLookHintThenTheARHintOnceTheLoadingPanelHasClosed) {
    anchors->isARSupported = true;
    LoadedSpace();
    Controller();
    LoadBehindThePanel();
    // The waits end within a few frames of their times: the panel's close is seen in the next
    // frame, and each wait and the show task's deferral take a frame.
    const float shown = SecondsUntil([&] { return Shows(Type::DoubeTapToFreeLook); }, 2);
    EXPECT_NEAR(shown, 0.5f, 4 * kFrame);
    // The hint fades in: its alpha is near zero when the screen becomes active and reaches the
    // image's own 0.8, as set by Screen, within the next half second.
    EXPECT_LT(Alpha(Type::DoubeTapToFreeLook), 0.1f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(Type::DoubeTapToFreeLook), 0.8f);
    EXPECT_EQ(marks->CurrentCoachMarkType(), Type::DoubeTapToFreeLook);
    // Half a second of the hint's time has already passed in the fade check, which leaves 3 - 0.5
    // = 2.5 s to measure.
    const float hidden = SecondsUntil([&] { return !Shows(Type::DoubeTapToFreeLook); }, 4);
    EXPECT_NEAR(hidden, 2.5f, 2 * kFrame);  // 3 s after it appeared
    const float follows = SecondsUntil([&] { return Shows(Type::GoToARMode); }, 1);
    // The second hint takes over directly, without another 0.5 s wait.
    EXPECT_NEAR(follows, 0.0f, 2 * kFrame);
    EXPECT_EQ(Visible(), 1);
    SecondsUntil([&] { return !Shows(Type::GoToARMode); }, 4);
    // The extra second would reveal any further hint that followed the AR one.
    Seconds(1.0f);
    EXPECT_EQ(Visible(), 0);
    EXPECT_EQ(marks->CurrentCoachMarkType(), Type::None);
    for (const VelmoraCoachMark& entry : save->VelmoraUser().velmoraCoachMarkList) {
        const bool seen =
            entry.coachMarkType == Type::DoubeTapToFreeLook || entry.coachMarkType == Type::GoToARMode;
        EXPECT_EQ(entry.isPlayed, seen) << static_cast<int>(entry.coachMarkType);
    }
}

TEST_F(CoachMarksTest, WhichFirstHintALoadBrings) {
    struct Case {
        const char* name;
        bool ar, dollhouse, realscale, anchored, seen;
        Type first;  // None: no hint at all
    };
    // The free-look hint needs both the dollhouse and the real-scale model, with or without AR.
    // The AR hint comes first only with AR support, no dollhouse and no finished anchoring:
    // setting anchored to true turns that row's GoToARMode into None.
    const Case cases[] = {
        {"first run, AR", true, true, true, false, false, Type::DoubeTapToFreeLook},
        {"first run, no AR", false, true, true, false, false, Type::DoubeTapToFreeLook},
        {"both seen", true, true, true, false, true, Type::None},
        {"no real-scale model", true, true, false, false, false, Type::None},
        {"AR, no dollhouse, anchored", true, false, true, true, false, Type::None},
        {"AR, no dollhouse", true, false, true, false, false, Type::GoToARMode},
        {"no AR, no dollhouse", false, false, true, false, false, Type::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one scene, so both AR flags and the saved list are set afresh in each
        // round; an empty list stands for a first run.
        anchors->isARSupported = c.ar;
        anchors->isAnchorindDone = c.anchored;
        LoadedSpace(c.dollhouse, c.realscale);
        if (c.seen)
            SavePlayed({{Type::DoubeTapToFreeLook, true},
                        {Type::GoToARMode, true},
                        {Type::MoveCamera, false},
                        {Type::TapFirstAnchor, false},
                        {Type::TapSecondAnchor, false},
                        {Type::ResetAnchor, false}});
        else
            SavePlayed({});
        Controller();
        LoadBehindThePanel();
        // A hint appears about 0.5 s after the panel closes and stays 3 s, so at 1.5 s it is up
        // and has not yet given way to the next.
        Seconds(1.5f);
        for (const Config& mark : kMarks)
            EXPECT_EQ(Shows(mark.type), mark.type == c.first) << static_cast<int>(mark.type);
        // The old controller is gone before the next round makes its own. Its hint screens stay on
        // the canvas, but Shows looks screens up through the new controller's list and so ignores
        // them.
        marks->gameObject().SetActive(false);
        scene().Destroy(&marks->gameObject());
        Frame();
    }
}

TEST_F(CoachMarksTest, TheAnchoringStepsEachReplaceTheHintBefore) {
    Controller();
    // Pairs each hub event, as a pointer to a member function, with the hint it should bring, in
    // the order of a placement.
    const std::pair<void (EventManager::*)() const, Type> steps[] = {
        {&EventManager::OnStartAnchorPlacementInvoke, Type::MoveCamera},
        {&EventManager::OnAnchorsPlaneDetectedInvoke, Type::TapFirstAnchor},
        {&EventManager::OnSecondAnchorPlacementInvoke, Type::TapSecondAnchor},
        {&EventManager::OnAnchorPlacedInvoke, Type::ResetAnchor},
    };
    for (int round = 0; round < 2; ++round) {  // they come back at the next placement
        for (const auto& [raise, type] : steps) {
            SCOPED_TRACE(static_cast<int>(type));
            (hub->*raise)();
            // The current type changes during the event call itself, while the screen is given two
            // frames to appear.
            EXPECT_EQ(marks->CurrentCoachMarkType(), type);
            Frames(2);
            EXPECT_TRUE(Shows(type));
            EXPECT_EQ(Visible(), 1);
        }
        hub->OnStopAnchorPlacementInvoke();
        // No frame runs in between, so the stop event has to hide the hint within the call.
        EXPECT_EQ(Visible(), 0);
        EXPECT_EQ(marks->CurrentCoachMarkType(), Type::None);
    }
}

TEST_F(CoachMarksTest, AShownOneTimeHintAskedForAgainHidesEveryHint) {
    Controller();
    marks->ShowCoachMark(Type::GoToARMode, 0);
    Frames(2);
    ASSERT_TRUE(Shows(Type::GoToARMode));
    marks->ShowCoachMark(Type::GoToARMode, 0);
    Frames(2);
    EXPECT_EQ(Visible(), 0);
}

TEST_F(CoachMarksTest, OnlyTheCurrentTypeIsDismissedAndATapOnAHintDismissesIt) {
    Controller();
    hub->OnStartAnchorPlacementInvoke();
    Frames(2);
    // MoveCamera is current, so a request that names another type must leave it on screen.
    marks->DisableCoachMark(Type::GoToARMode);
    EXPECT_TRUE(Shows(Type::MoveCamera));
    auto& tap = ScreenOf(Type::MoveCamera).AddComponent<DisableCoachMarkOnTap>();
    tap.coachMarkType = Type::MoveCamera;
    engine::PointerEventData click;
    // The handler is called directly, so this covers its effect on the controller and not the hit
    // testing of a real click.
    tap.OnPointerClick(click);
    EXPECT_FALSE(Shows(Type::MoveCamera));
    EXPECT_EQ(marks->CurrentCoachMarkType(), Type::MoveCamera);  // no follow-up for anchoring hints
}

TEST_F(CoachMarksTest, AScreenThatIsNoConfiguredHintIsNeverShown) {
    Controller();
    // The capture has to exist before the call whose message it should hold.
    LogCapture log;
    SceneObject& stranger = Screen("Stranger");
    marks->GoToCoachMark(&stranger, true);
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_TRUE(log.Has("Stranger does not exists in coach Mark Screens"));
}

// ---- The saved flags ----

TEST_F(CoachMarksTest, SavedFlagsAreRestoredByTypeWhateverTheirOrder) {
    // As a list extended for a newly configured mark stores it: that mark last.
    SavePlayed({{Type::GoToARMode, true},
                {Type::MoveCamera, false},
                {Type::TapFirstAnchor, false},
                {Type::TapSecondAnchor, false},
                {Type::ResetAnchor, false},
                {Type::DoubeTapToFreeLook, true}});
    // SavePlayed has just written this file; with it gone, a file found later can only come from a
    // new write.
    std::filesystem::remove(save->FilePath());
    Controller();
    // Restoring by position would fail here: GoToARMode, second in kMarks, would take the false of
    // MoveCamera, and ResetAnchor, last in kMarks, would take the true of DoubeTapToFreeLook.
    for (const CoachMark& mark : marks->coachMarkList) {
        const bool played =
            mark.coachMarkType == Type::GoToARMode || mark.coachMarkType == Type::DoubeTapToFreeLook;
        EXPECT_EQ(mark.isPlayed, played) << static_cast<int>(mark.coachMarkType);
    }
    EXPECT_FALSE(std::filesystem::exists(save->FilePath()));  // equal counts: not written
}

TEST_F(CoachMarksTest, ASavedListOfAnotherLengthBecomesOneEntryPerConfiguredMarkAndIsWritten) {
    struct Case {
        const char* name;
        std::vector<VelmoraCoachMark> saved;
    };
    // The longer list has eight entries for six marks: ExperienceList is not configured and
    // GoToARMode occurs twice with different flags.
    const Case cases[] = {
        {"empty", {}},
        {"shorter", {{Type::ResetAnchor, true}, {Type::GoToARMode, true}}},
        {"longer",
         {{Type::ExperienceList, true},
          {Type::GoToARMode, true},
          {Type::GoToARMode, false},
          {Type::DoubeTapToFreeLook, false},
          {Type::MoveCamera, false},
          {Type::TapFirstAnchor, false},
          {Type::TapSecondAnchor, false},
          {Type::ResetAnchor, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavePlayed(c.saved);
        std::filesystem::remove(save->FilePath());
        Controller();
        ASSERT_TRUE(std::filesystem::exists(save->FilePath()));
        const auto& list = save->VelmoraUser().velmoraCoachMarkList;
        ASSERT_EQ(list.size(), std::size(kMarks));
        for (const Config& mark : kMarks) {
            // One entry for each of the six types, in a list of exactly six, leaves no room for a
            // duplicate or for ExperienceList.
            const auto entries = std::count_if(list.begin(), list.end(), [&](const VelmoraCoachMark& e) {
                return e.coachMarkType == mark.type;
            });
            EXPECT_EQ(entries, 1) << static_cast<int>(mark.type);
        }
        for (const CoachMark& mark : marks->coachMarkList) {
            // The expected flag is that of the first saved entry of the type, or false without
            // one. In the longer list GoToARMode is stored as true and then false, so it counts as
            // played.
            bool played = false;
            for (const VelmoraCoachMark& entry : c.saved) {
                if (entry.coachMarkType == mark.coachMarkType) {
                    played = entry.isPlayed;
                    break;
                }
            }
            EXPECT_EQ(mark.isPlayed, played) << static_cast<int>(mark.coachMarkType);
        }
        scene().Destroy(&marks->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace velmora::test
