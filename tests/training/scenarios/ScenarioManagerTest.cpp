// The scenarios of the office: thumbnail names, the buttons a load builds, the start guards, the
// head-mounted button row and a scenario played from its button to the end of its timeline.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/TimelinePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/training/scenarios/ScenarioScene.h"
#include "training/scenarios/ScenarioButtonControllerPC.h"
#include "training/scenarios/ScenarioButtonControllerXR.h"

namespace scenario_test {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr int kOffice = ids::kOfficeSpace;
constexpr int kFramesPerSecond = 60;

class ScenarioTest : public ScenarioScene {
protected:
    // Returns a copy of the office's record with this title, so the office must be open. A missing
    // title marks the test as failed but lets it run on with an empty record.
    velmora::Scenario Record(const std::string& title) {
        for (const velmora::Scenario& scenario : office().MediaFilePropertyBag.Scenarios)
            if (scenario.Title == title)
                return scenario;
        ADD_FAILURE() << "the office lists no scenario " << title;
        return {};
    }
    // Looks the node up afresh in the real-scale model and dereferences it at once, so the office
    // must be loaded. The drill is found while hidden too.
    SceneObject& FireDrill() { return *RealscaleNode(ids::kFireDrillObject); }
    SceneObject& Evacuation() { return *RealscaleNode(ids::kEvacuationObject); }
    // The cast drops a fraction of a frame, and the extra frame makes up for it, so the wait is
    // not cut short: one second becomes 61 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond) + 1); }
};

TEST_F(ScenarioTest, ThumbnailFileIsNamedBySpaceObjectAndStampInsideTheProjectCache) {
    StartFresh();
    struct Case {
        const char* name;
        int spaceId;
        const char* object;
        const char* stamp;
        const char* thumbnail;
        const char* file;  // empty: no path at all
    };
    // The stamp goes into the name as a count of 100-nanosecond ticks, so one second later adds
    // 10,000,000 to it. The extension comes from the thumbnail in lower case, while the
    // thumbnail's own folder and name are dropped.
    const Case cases[] = {
        {"the example", 12, "Fire_01", "2021-03-04T05:06:07", "/scenarios/Fire.PNG",
         "SpawnableSpace12_Fire_01_132593079670000000.png"},
        {"a new stamp names a new file", 12, "Fire_01", "2021-03-04T05:06:08", "/scenarios/Fire.PNG",
         "SpawnableSpace12_Fire_01_132593079680000000.png"},
        {"another space, another file", 13, "Fire_01", "2021-03-04T05:06:07", "shot.jpeg",
         "SpawnableSpace13_Fire_01_132593079670000000.jpeg"},
        {"a stamp that is no date", 12, "Fire_01", "soon", "a.png", ""},
        {"an object climbing out of the folder", 12, "../../outside", "2021-03-04T05:06:07", "a.png", ""},
        {"an object naming a sub-folder", 12, "sub/Fire", "2021-03-04T05:06:07", "a.png", ""},
    };
    const fs::path cache = state().ProjectCachePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmora::Scenario scenario;
        scenario.ScenarioObject = c.object;
        scenario.Thumbnail = c.thumbnail;
        const std::string path = scenario.CachedThumbnailPath(c.spaceId, c.stamp);
        if (std::string(c.file).empty()) {
            EXPECT_EQ(path, "");
            continue;
        }
        EXPECT_EQ(fs::path(path).filename().string(), c.file);
        // The file must lie directly in the cache folder, which is why object names with a path in
        // them get no path at all.
        EXPECT_EQ(fs::path(path).parent_path(), cache);
    }
}

TEST_F(ScenarioTest, OfficeLoadResolvesTwoScenariosLogsTheMissingPositionAndFetchesThumbnails) {
    LogLines logs;
    OpenOfficeDirectly();
    EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"ButtonFire drill", "ButtonEvacuation"}));
    // Power cut is listed by the office, but its start position is not in the model. The load logs
    // that and goes on, leaving the record without a button or an entry.
    EXPECT_EQ(logs.Errors("Could not find PositionObject ScenarioStart_PowerCut for Power cut"), 1);
    EXPECT_EQ(logs.Errors("Could not find ScenarioObject"), 0);
    EXPECT_EQ(scenarios().allScenarios.size(), 2u);
    // A load leaves both scenario objects hidden; a start shows its own object only after the
    // delay.
    EXPECT_FALSE(FireDrill().activeSelf());
    EXPECT_FALSE(Evacuation().activeSelf());
    EXPECT_TRUE(scenarios().buttonsVisualRoot->activeSelf());

    // Not in the cache yet: each thumbnail is fetched into its file, then shown with the title.
    for (const char* title : {ids::kFireDrillTitle, ids::kEvacuationTitle}) {
        SCOPED_TRACE(title);
        auto* button = dynamic_cast<velmora::ScenarioButtonControllerPC*>(Button(title));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->spaceId, kOffice);
        // The picture arrives some frames after the button, so the checks on its size and its
        // cached file have to wait for it.
        ASSERT_TRUE(StepUntil([&] { return button->icon->sprite != nullptr; })) << "no picture";
        EXPECT_EQ(button->icon->sprite->texture->width, 256);
        EXPECT_EQ(button->label->text, title);
        EXPECT_TRUE(fs::is_regular_file(Record(title).CachedThumbnailPath(kOffice, office().UpdatedOn)));
    }

    // Loads again, twice in one frame: the second load stops the first one's pending build, so
    // the records resolve once more (one more error), replace their entries and one row stands.
    hub().OnSpaceLoadCompleteInvoke(office());
    hub().OnSpaceLoadCompleteInvoke(office());
    Frames(3);
    EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"ButtonFire drill", "ButtonEvacuation"}));
    EXPECT_EQ(scenarios().allScenarios.size(), 2u);
    EXPECT_EQ(logs.Errors("Could not find PositionObject ScenarioStart_PowerCut"), 2);
    // A space without scenarios clears the row and builds nothing.
    velmora::SpaceAssetData bare = office();
    // Only the local copy loses its scenarios; the office keeps its own list.
    bare.MediaFilePropertyBag.Scenarios.clear();
    hub().OnSpaceLoadCompleteInvoke(bare);
    Frames(2);
    EXPECT_TRUE(ButtonNames().empty());
    EXPECT_TRUE(scenarios().AllButtons().empty());
}

TEST_F(ScenarioTest, StartsOfUnknownTitlesOrDuringAnotherStartDoNothing) {
    OpenOfficeDirectly();
    const Vector3 meepleBefore = meeple().transform().position();
    struct Case {
        int spaceId;
        const char* title;
    };
    // The three ways to miss: a title nobody has, a real title under another space's id, and a
    // title the office lists but whose load failed for want of a position.
    for (const Case& c : {Case{kOffice, "Nope"}, Case{kOffice + 1, ids::kFireDrillTitle},
                          Case{kOffice, ids::kPowerCutTitle}}) {
        SCOPED_TRACE(c.title);
        scenarios().StartScenario(c.spaceId, c.title);
        EXPECT_TRUE(scenarios().CanStartScenario());
        EXPECT_FALSE(scenarios().currentScenario.has_value());
        EXPECT_EQ(meeple().transform().position(), meepleBefore);
    }

    scenarios().StartScenario(kOffice, ids::kFireDrillTitle);
    // A start closes the guard at once, before the delay has run and before anything is shown.
    EXPECT_FALSE(scenarios().CanStartScenario());
    // One second has to be shorter than scenarioPlayDelay, or the second start would no longer
    // fall into the first one's delay.
    Seconds(1.0f);
    scenarios().StartScenario(kOffice, ids::kEvacuationTitle);  // still in the first one's delay
    ASSERT_TRUE(scenarios().currentScenario.has_value());
    EXPECT_EQ(scenarios().currentScenario->Title, ids::kFireDrillTitle);
    // The refused start must not leave its title here either, since a later load may press the
    // button of that title.
    EXPECT_EQ(scenarios().lastActivatedScenarioTitle, ids::kFireDrillTitle);
    EXPECT_FALSE(Evacuation().activeSelf());
}

TEST_F(ScenarioTest, WithSyncMatchedScenariosALoadPressesTheLastStartedScenariosButtonOnce) {
    LogLines logs;
    OpenOfficeDirectly();
    // Set after the first load, so only the load raised below acts on it. The title is written by
    // hand in place of an earlier start.
    scenarios().syncMatchedScenarios = true;
    scenarios().lastActivatedScenarioTitle = ids::kEvacuationTitle;
    hub().OnSpaceLoadCompleteInvoke(office());
    // The row is rebuilt over the frames after a load, and the press needs the new button to
    // exist.
    Frames(4);
    // Each press that gets through logs this line, so a count of one shows that the load pressed a
    // single time.
    EXPECT_EQ(logs.Infos("_LoadSpaceNew -> " + std::to_string(kOffice) + "  Evacuation"), 1);
    ASSERT_TRUE(scenarios().currentScenario.has_value());
    EXPECT_EQ(scenarios().currentScenario->Title, ids::kEvacuationTitle);
}

TEST_F(ScenarioTest, AShownOrTimelessScenarioLeavesStartsOpen) {
    LogLines logs;
    OpenOfficeDirectly();
    // An object that is already showing makes the start a no-op: no current scenario is set and
    // the guard stays open.
    Evacuation().SetActive(true);
    scenarios().StartScenario(kOffice, ids::kEvacuationTitle);
    EXPECT_TRUE(scenarios().CanStartScenario());
    EXPECT_FALSE(scenarios().currentScenario.has_value());

    Evacuation().SetActive(false);
    scenarios().StartScenario(kOffice, ids::kEvacuationTitle);
    EXPECT_FALSE(scenarios().CanStartScenario());
    Seconds(scenarios().scenarioPlayDelay);
    EXPECT_TRUE(Evacuation().activeSelf());
    EXPECT_TRUE(scenarios().CanStartScenario());  // no timeline to wait for
    EXPECT_EQ(logs.Infos("Started playing scenario: Evacuation"), 1);

    // The next start hides the other scenarios beside it, the shown one among them, and leaves
    // the rest of the model beside them in place.
    const SceneObject& model = *FireDrill().parent();
    // Looks for a visible sibling of the drill that is no scenario. rfind with position 0 matches
    // only at the start of the name, so it works as a prefix test.
    SceneObject* neighbour = nullptr;
    for (std::size_t i = 0; i < model.childCount() && !neighbour; ++i) {
        SceneObject* child = model.GetChild(i);
        if (child->activeSelf() && child->name().rfind("Scenerio_", 0) != 0)
            neighbour = child;
    }
    // Without such a sibling the check that the rest of the model stays visible would prove
    // nothing.
    ASSERT_NE(neighbour, nullptr);
    scenarios().StartScenario(kOffice, ids::kFireDrillTitle);
    // The other scenario is hidden as part of the start itself; no frame has run since the call.
    EXPECT_FALSE(Evacuation().activeSelf());
    EXPECT_TRUE(neighbour->activeSelf()) << neighbour->name();
    EXPECT_EQ(scenarios().currentScenario->Title, ids::kFireDrillTitle);
}

TEST_F(ScenarioTest, HeadMountedButtonsLineUpTowardsNegativeX) {
    OpenOfficeDirectly(true);
    // With a head-mounted display on, the manager's general container is the XR one, so
    // ButtonNames reads the right row here as well.
    EXPECT_EQ(scenarios().buttonsContainer.Get(), scenarios().buttonsContainerXR.Get());
    velmora::SpaceAssetData three = office();
    velmora::Scenario again = Record(ids::kFireDrillTitle);
    // The copy shares the drill's object but has its own title, which gives a third button and
    // lets the spacing show over two steps.
    again.Title = "Fire drill again";
    three.MediaFilePropertyBag.Scenarios.push_back(again);
    hub().OnSpaceLoadCompleteInvoke(three);
    Frames(2);
    ASSERT_EQ(ButtonNames(),
              (std::vector<std::string>{"ButtonFire drill", "ButtonEvacuation", "ButtonFire drill again"}));
    // Each button sits 0.1 further along negative x in the container's local space, so index 2
    // lands at -0.2.
    const float expected[] = {0.0f, -0.1f, -0.2f};
    SceneObject& container = *scenarios().buttonsContainer;
    // This walks the container's children directly, so the old row must be gone by now: expected
    // holds just three values.
    for (std::size_t i = 0; i < container.childCount(); ++i) {
        SceneObject& button = *container.GetChild(i);
        EXPECT_NEAR(button.transform().localPosition().x, expected[i], 1e-5f) << button.name();
        EXPECT_NE(button.GetComponent<velmora::ScenarioButtonControllerXR>(), nullptr);
    }
    EXPECT_TRUE(scenarios().buttonsVisualRootXR->activeInHierarchy());
}

TEST_F(ScenarioTest, AScreenButtonMovesTheMeepleAndPlaysTheTimelineToItsEnd) {
    LogLines logs;
    OpenOfficeDirectly();
    ASSERT_TRUE(GoFreeLook()) << "the real-scale office, where scenarios play, did not come up";
    auto* button = dynamic_cast<velmora::ScenarioButtonControllerPC*>(Button(ids::kFireDrillTitle));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    // Read before the click, because the start takes x and z from the start position but leaves
    // the meeple's height as it was.
    const float meepleHeight = meeple().transform().position().y;
    Frame();
    Click(*button->button);
    EXPECT_EQ(logs.Infos("_LoadSpaceNew -> " + std::to_string(kOffice) + "  Fire drill"), 1);

    // The director's load starts the scenario: the meeple stands on the start position at once.
    ASSERT_TRUE(scenarios().currentScenario.has_value());
    // The start position is read from the doll-house model, while the scenario's object and smoke
    // belong to the real-scale one.
    const Vector3 start = DollhouseNode(ids::kFireDrillPosition)->transform().position();
    EXPECT_NEAR(meeple().transform().position().x, start.x, 1e-4f);
    EXPECT_NEAR(meeple().transform().position().z, start.z, 1e-4f);
    EXPECT_NEAR(meeple().transform().position().y, meepleHeight, 1e-4f);

    // After the start delay the drill shows and its smoke grows with the timeline.
    Seconds(scenarios().scenarioPlayDelay);
    ASSERT_TRUE(FireDrill().activeSelf());
    // The player may sit on the drill's object or below it. Having one is what keeps the start
    // guard closed past the delay, unlike the evacuation.
    auto* timeline = FireDrill().GetComponentInChildren<engine::TimelinePlayer>();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isPlaying());
    SceneObject& smoke = *RealscaleNode("Scenerio_FireDrill_Smoke");
    // Only growth is checked, not a size, so the timeline's curve can change without touching this
    // test.
    const float early = smoke.transform().localScale().x;
    Seconds(2.0f);
    EXPECT_GT(smoke.transform().localScale().x, early);

    // At the timeline's end the drill hides and a new start is open again.
    ASSERT_TRUE(FramesUntil([&] { return !FireDrill().activeSelf(); }, 4 * kFramesPerSecond));
    EXPECT_EQ(logs.Infos("Finished playing scenario: Fire drill"), 1);
    EXPECT_TRUE(scenarios().CanStartScenario());
    EXPECT_FALSE(scenarios().currentScenario.has_value());
}

}  // namespace
}  // namespace scenario_test
