/*
 * Drives the training menu inside the running app against a fixture process that serves a copy of
 * the sample content. SetUp opens the office before each test; a test may then rewrite the served
 * menu, opens a family or section list through the menu manager, and steps frames until the list
 * is complete, because buttons are built over several frames. Results are read from the button
 * labels, panel visibility, the runner's current step, the fixture's request log and the stored
 * reply. A served menu must be rewritten before the menu is opened, and any stored copy counts
 * too, since the app shows that first and fetches afterwards. The parameterized suites hold their
 * expected values in small case structs next to each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/log/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/training/menu/MenuScene.h"
#include "training/experience/ExperienceManager.h"
#include "training/records/TrainingDataContainerClass.h"

namespace menu_test {
namespace {

using velmora::TrainingFamilyType;

// The same stamp goes into each menu ServeFresh writes, so the stamp alone can't tell one of these
// menus from another.
constexpr const char* kStamp = "2024-05-20T12:00:00Z";

// Names count from 1 and section ids from firstSection: Family("Step", 2, 9) gives "Step 1" with
// section 7000 up to "Step 9" with section 7008. A count of 0 gives no entries.
std::vector<Entry> Family(const std::string& name, int id, int count, int firstSection = 7000) {
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({name, id, name + " " + std::to_string(i + 1), firstSection + i});
    return entries;
}

// Builds the labels Family produces, with both ends included: Range("Step", 5, 8) is four labels
// and Range("Step", 9, 9) is one.
std::vector<std::string> Range(const std::string& family, int first, int last) {
    std::vector<std::string> labels;
    for (int i = first; i <= last; ++i)
        labels.push_back(family + " " + std::to_string(i));
    return labels;
}

// What the hub's no-internet event carried, and how often it came.
struct NotConnected {
    int count = 0;
    std::string message;
    bool closable = false;
    // Kept as a member so that SetUp and TearDown hand the hub the same delegate. It captures
    // this, so a copy of the struct would still write to the fields of the original.
    engine::Delegate<void(const std::string&, bool)> handler = [this](const std::string& text, bool close) {
        ++count;
        message = text;
        closable = close;
    };
};

// GoogleTest builds a new object for each test, so the content copy, the fixture process and the
// event counter start afresh each time.
class TrainingMenuTest : public MenuScene {
protected:
    void SetUp() override {
        // A failed assertion in OpenOffice only returns from that function. The wrapper makes
        // SetUp stop as well, before it touches the hub of an app that may not have started.
        ASSERT_NO_FATAL_FAILURE(OpenOffice());
        hub().OnInternetUnavailable.Add(notConnected_.handler);
    }
    void TearDown() override {
        // The event manager can be missing when SetUp stopped early. The handler points into this
        // object, so it has to leave the hub before the object goes.
        if (velmora::EventManager::Instance())
            hub().OnInternetUnavailable.Remove(notConnected_.handler);
        MenuScene::TearDown();
    }
    // Serves the entries as product 501's menu and forgets any stored copy of it.
    void ServeFresh(const std::vector<Entry>& entries, const std::string& name = "Programme") {
        ServeMenu(ids::kTrainingProduct, MenuText(name, kStamp, entries));
        // Without this a stored copy would be shown first and, carrying the same kStamp, would not
        // be replaced by the new menu. The path belongs to kTrainingGuid, so the menu must be
        // opened with that guid afterwards. Removing a file that isn't there is no error.
        std::filesystem::remove(StoredMenu(ids::kTrainingGuid, ids::kTrainingProduct));
    }
    // The section list of the family, built from the served menu, once its page is complete.
    bool OpenSections(TrainingFamilyType family, std::size_t onPage) {
        menus().ShowTrainingSubMenu(ids::kStationId, ids::kTrainingGuid, ids::kTrainingProduct,
                                    static_cast<int>(family));
        // Both conditions are needed: the count can be right while the routine still has work to
        // do, and an earlier page of the same size would satisfy the count by itself.
        return StepUntil(
            [&] { return menu().m_TrainingSubButtonList.size() == onPage && menu().lastRoutine.IsDone(); });
    }
    // Takes the turn as a member pointer so that ScrollDown and ScrollUp share one wait. onPage is
    // the number of buttons on the page arrived at, not on the one left.
    bool Turned(void (velmora::TrainingMenu::*turn)(), std::size_t onPage) {
        (menu().*turn)();
        return StepUntil(
            [&] { return menu().m_TrainingSubButtonList.size() == onPage && menu().lastRoutine.IsDone(); });
    }
    // A section counts as started only while its PRELOAD step is the runner's current one. With no
    // step, or once the runner has moved to a step with another template, the answer is nullopt.
    std::optional<int> StartedSection() {
        const auto& step = runner().CurrentTrainingData;
        if (!step || step->displayTemplate != velmora::TrainingDisplayTemplate::PRELOAD)
            return std::nullopt;
        return step->trainingSectionId;
    }

    NotConnected notConnected_;
};

// ---- Paging: four sections a page ----

struct PageView {
    std::vector<std::string> labels;
    bool up;
    bool down;
};
// The pages are listed from the first to the last and there must be at least one, since the test
// opens pages[0] before its loop.
struct PagingCase {
    int sections;
    std::vector<PageView> pages;
};

class MenuPaging : public TrainingMenuTest, public ::testing::WithParamInterface<PagingCase> {};

// Walks down through the expected pages, tries to go beyond the last, then walks back to the
// first.
TEST_P(MenuPaging, PagesOfFourWithTheirPageButtons) {
    const PagingCase& paging = GetParam();
    std::vector<Entry> entries = Family("Step", 2, paging.sections);
    // An entry of another family, which must neither show up in the "Step" pages nor add to their
    // count.
    entries.push_back({"About", 1, "Overview", 6900});
    ServeFresh(entries);
    ASSERT_TRUE(OpenSections(TrainingFamilyType::HOWTO, paging.pages[0].labels.size()));
    for (std::size_t page = 0; page < paging.pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const PageView& view = paging.pages[page];
        // Page 0 is already open from OpenSections, so turning begins with page 1.
        if (page > 0) {
            ASSERT_TRUE(Turned(&velmora::TrainingMenu::ScrollDown, view.labels.size()));
        }
        EXPECT_EQ(menu().currentPage, static_cast<int>(page));
        EXPECT_EQ(Labels(menu().m_TrainingSubButtonList), view.labels);
        EXPECT_EQ(Shown(menu().GoUpButton), view.up);
        EXPECT_EQ(Shown(menu().GoDownButton), view.down);
        EXPECT_EQ(menu().m_Header->text, "Step");
    }
    // Past the last page nothing turns; back up, the first page is shown again.
    menu().ScrollDown();
    // A turn that must not happen gives no condition to wait for, so a fixed half second (30
    // frames at 60 a second) is stepped before looking.
    Seconds(0.5f);
    EXPECT_EQ(menu().currentPage, static_cast<int>(paging.pages.size()) - 1);
    EXPECT_EQ(Labels(menu().m_TrainingSubButtonList), paging.pages.back().labels);
    for (std::size_t page = paging.pages.size() - 1; page > 0; --page) {
        // Going up always lands on a page before the last, and those are full, hence the constant
        // 4.
        ASSERT_TRUE(Turned(&velmora::TrainingMenu::ScrollUp, 4));
    }
    EXPECT_EQ(Labels(menu().m_TrainingSubButtonList), paging.pages[0].labels);
    EXPECT_FALSE(Shown(menu().GoUpButton));
}

// Nine sections spill a single one onto a third page. Eight fill two pages exactly, which checks
// that no empty third page is offered: the down button is already hidden on page 1.
INSTANTIATE_TEST_SUITE_P(NineAndEight, MenuPaging,
                         ::testing::Values(PagingCase{9,
                                                      {{Range("Step", 1, 4), false, true},
                                                       {Range("Step", 5, 8), true, true},
                                                       {Range("Step", 9, 9), true, false}}},
                                           PagingCase{8,
                                                      {{Range("Step", 1, 4), false, true},
                                                       {Range("Step", 5, 8), true, false}}}));

// ---- Family grouping ----

struct FamilyClick {
    std::string family;                 // the family button pressed
    std::vector<std::string> sections;  // the section list it opens
};
// families holds the expected buttons in display order. name becomes part of the test's name, so
// it may contain only letters, digits and underscores.
struct GroupingCase {
    std::string name;
    std::vector<Entry> entries;
    std::vector<std::string> families;
    std::vector<FamilyClick> clicks;
};

class MenuGrouping : public TrainingMenuTest, public ::testing::WithParamInterface<GroupingCase> {};

// Buttons are made from distinct family names, but pressing one lists the sections by family id,
// so the two can disagree when names and ids don't match one to one.
TEST_P(MenuGrouping, ButtonsByFamilyNameListsByFamilyId) {
    const GroupingCase& grouping = GetParam();
    ServeFresh(grouping.entries);
    ASSERT_TRUE(OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, grouping.families.size()));
    EXPECT_EQ(Labels(menu().m_TrainingButtonList), grouping.families);
    EXPECT_EQ(menu().m_Header->text, "Programme");
    for (const FamilyClick& click : grouping.clicks) {
        SCOPED_TRACE(click.family);
        // A press hides the family list and shows the section list, so the families are opened
        // again before each click.
        ASSERT_TRUE(OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, grouping.families.size()));
        const auto labels = Labels(menu().m_TrainingButtonList);
        const auto at = std::find(labels.begin(), labels.end(), click.family) - labels.begin();
        // If the label is absent, std::find returns the end and the index equals the size;
        // stopping here keeps the next line from indexing past the list.
        ASSERT_LT(static_cast<std::size_t>(at), labels.size());
        menu().m_TrainingButtonList[static_cast<std::size_t>(at)]->button->onClick.Invoke();
        ASSERT_TRUE(StepUntil([&] {
            return menu().m_TrainingSubButtonList.size() == click.sections.size() &&
                   menu().lastRoutine.IsDone();
        }));
        EXPECT_EQ(Labels(menu().m_TrainingSubButtonList), click.sections);
        EXPECT_FALSE(Shown(menu().m_TrainingBG));
        EXPECT_TRUE(Shown(menu().m_TrainingSubMenuBG));
    }
}

// In the first case two names share id 1, so there are two buttons and both open a, b, c and d. In
// the second "How to" has ids 2 and 3, so there is one button, and it opens only x, the section
// under the id that comes first.
INSTANTIATE_TEST_SUITE_P(
    Families, MenuGrouping,
    ::testing::Values(
        GroupingCase{
            "SameIdTwoNames",
            {{"About", 1, "a", 1}, {"About", 1, "b", 2}, {"Overview", 1, "c", 3}, {"Overview", 1, "d", 4}},
            {"About", "Overview"},
            {{"About", {"a", "b", "c", "d"}}, {"Overview", {"a", "b", "c", "d"}}}},
        GroupingCase{"SameNameTwoIds",
                     {{"How to", 2, "x", 1}, {"How to", 3, "y", 2}, {"Role play", 4, "z", 3}},
                     {"How to", "Role play"},
                     {{"How to", {"x"}}}}),
    [](const auto& info) { return info.param.name; });

// The sample's own menu: served as generated (the grouping case above rewrites nothing for it).
TEST_F(TrainingMenuTest, TheSampleMenuNineHowToSectionsOnThreePages) {
    ASSERT_TRUE(OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, ids::kFamilyCount));
    EXPECT_EQ(menu().m_Header->text, ids::kProductName);
    EXPECT_EQ(menu().getCountOfItems(TrainingFamilyType::HOWTO), ids::kHowToSectionCount);
    // The pages hold 4, 4 and 1 sections, so two turns down reach the last page and its down
    // button is gone.
    ASSERT_TRUE(OpenSections(TrainingFamilyType::HOWTO, 4));
    ASSERT_TRUE(Turned(&velmora::TrainingMenu::ScrollDown, 4));
    ASSERT_TRUE(Turned(&velmora::TrainingMenu::ScrollDown, 1));
    EXPECT_FALSE(Shown(menu().GoDownButton));
}

// ---- A menu of one entry starts its section by itself ----

class OneEntryMenu : public TrainingMenuTest, public ::testing::WithParamInterface<const char*> {};

// An empty role may act, so the section starts by itself. For "host" and "observer" the menu stays
// open under the product's name and nothing starts.
TEST_P(OneEntryMenu, StartsItsSectionAfterAFifthOfASecondUnlessTheUserOnlyWatches) {
    const std::string role = GetParam();
    playspace().currentRole = role;
    menus().ShowTrainingMenu(ids::kStationId, ids::kOneEntryGuid, ids::kOneEntryProduct);
    ASSERT_TRUE(StepUntil([&] { return menu().m_Header->text == ids::kOneEntryProductName; }));
    EXPECT_TRUE(Shown(menu().m_TrainingBG));
    EXPECT_FALSE(LoadingShown());
    // The two waits bracket the delay of 0.2 seconds: after 0.1 (6 frames) nothing may have
    // started, and after 0.3 in all (18 frames) it must have.
    Seconds(0.1f);
    EXPECT_EQ(StartedSection(), std::nullopt);
    Seconds(0.2f);
    // Holds for all three roles: a menu of one entry never leaves a family button standing.
    EXPECT_TRUE(menu().m_TrainingButtonList.empty());
    if (role.empty()) {
        EXPECT_EQ(StartedSection(), ids::kOneEntrySection);
        EXPECT_FALSE(Shown(menu().m_TrainingBG));
        EXPECT_EQ(playspace().CurrentTrainingProductId, ids::kOneEntryProduct);
    } else {
        EXPECT_EQ(StartedSection(), std::nullopt);
        EXPECT_TRUE(Shown(menu().m_TrainingBG));
        EXPECT_EQ(menu().m_Header->text, ids::kOneEntryProductName);
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, OneEntryMenu, ::testing::Values("", "host", "observer"),
                         [](const auto& info) {
                             // GoogleTest doesn't accept an empty parameter name, so the empty
                             // role is called "member".
                             return std::string(info.param).empty() ? "member" : info.param;
                         });

// ---- Stored replies and their revalidation ----

struct RevalidationCase {
    std::string name;
    bool newStamp;           // the fixture's menu gets another "UpdatedOn"
    std::string servedName;  // and this product name
    // True when the fetched menu is expected to replace the one on screen: new header, new buttons
    // and a new shown version.
    bool rendersAgain;
};

class MenuRevalidation : public TrainingMenuTest, public ::testing::WithParamInterface<RevalidationCase> {};

// Opens the menu once to fill the store, changes what the fixture serves, then opens it again and
// follows the stored copy and the second fetch.
TEST_P(MenuRevalidation, StoredMenuShownAtOnceFreshOneOnlyWhenItsStampDiffers) {
    const RevalidationCase& change = GetParam();
    // Nothing stored: one fetch and no revalidation.
    ASSERT_TRUE(OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, ids::kFamilyCount));
    // Leaves time for a needless second request to reach the log before the count is checked.
    Seconds(1.0f);
    EXPECT_EQ(MenuRequests(), 1);
    const std::string firstStamp = menu().ShownVersion();
    menus().HideMenu();

    if (change.newStamp) {
        ASSERT_TRUE(content_.BumpUpdatedOn(replies::kTrainingMenu, ids::kTrainingProduct));
    }
    // Changes the name but not "UpdatedOn". In the case with the same stamp the served name
    // therefore differs from the stored one and must still not appear, which shows that the stamp
    // decides and not the content.
    SetServedField(ids::kTrainingProduct, "ProductName", change.servedName);
    // The stored copy answers before the call returns: the first button stands at once.
    menus().ShowTrainingMenu(ids::kStationId, ids::kTrainingGuid, ids::kTrainingProduct);
    // Exactly one, because no frame has been stepped since the call; the remaining buttons follow
    // over later frames.
    ASSERT_EQ(menu().m_TrainingButtonList.size(), 1u);
    EXPECT_EQ(menu().m_Header->text, ids::kProductName);
    // Holds on to a button of the stored menu's list. The reference tests false once that button
    // is destroyed, which is how a rebuild is told from an untouched list further down.
    const engine::Ref<velmora::TrainingButton> first = menu().m_TrainingButtonList.front();
    // The request is awaited first, since the stored copy's own build could meet the next
    // condition before the fetch has gone out.
    ASSERT_TRUE(StepUntil([&] { return MenuRequests() == 2; }));
    ASSERT_TRUE(
        StepUntil([&] { return menu().m_TrainingButtonList.size() == ids::kFamilyCount && menu().loadingMenu.IsDone(); }));
    Seconds(1.0f);
    const std::string expectedHeader = change.rendersAgain ? change.servedName : ids::kProductName;
    EXPECT_EQ(menu().m_Header->text, expectedHeader);
    EXPECT_EQ(static_cast<bool>(first), !change.rendersAgain);
    EXPECT_EQ(menu().ShownVersion() != firstStamp, change.rendersAgain);
    EXPECT_TRUE(menu().mainBackground->gameObject().activeSelf());
    EXPECT_EQ(MenuRequests(), 2);
    EXPECT_EQ(notConnected_.count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, MenuRevalidation,
    ::testing::Values(RevalidationCase{"NewStampRendersOnce", true, "Renamed programme", true},
                      RevalidationCase{"SameStampChangesNothing", false, "Renamed programme", false}),
    [](const auto& info) { return info.param.name; });

// The fetch begun by opening the menu outlives its closing: its reply is taken over, as the shown
// version proves, but it must not bring panels or buttons back.
TEST_F(TrainingMenuTest, ARevalidationAfterTheMenuClosedOnlyReplacesTheReply) {
    ASSERT_TRUE(OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, ids::kFamilyCount));
    const auto stamp = content_.BumpUpdatedOn(replies::kTrainingMenu, ids::kTrainingProduct);
    ASSERT_TRUE(stamp);
    menus().ShowTrainingMenu(ids::kStationId, ids::kTrainingGuid, ids::kTrainingProduct);
    // No frame is stepped between opening and closing, so the menu is already closed when the
    // reply is handled.
    menus().HideMenu();
    ASSERT_TRUE(StepUntil([&] { return menu().ShownVersion() == *stamp; }));
    Seconds(1.0f);
    EXPECT_FALSE(Shown(menu().m_TrainingBG));
    EXPECT_FALSE(menu().mainBackground->gameObject().activeSelf());
    EXPECT_TRUE(menu().m_TrainingButtonList.empty());
}

// Six families with distinct names and ids would give six buttons. Closing at the second leaves
// the build unfinished, and two more seconds would reveal any button it still added.
TEST_F(TrainingMenuTest, AClosePartWayStopsTheFamilyListBuild) {
    std::vector<Entry> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back({"Family " + std::to_string(i), i + 1, "s", 100 + i});
    ServeFresh(entries);
    menus().ShowTrainingMenu(ids::kStationId, ids::kTrainingGuid, ids::kTrainingProduct);
    ASSERT_TRUE(StepUntil([&] { return menu().m_TrainingButtonList.size() == 2; }));
    menus().HideMenu();
    Seconds(2.0f);
    EXPECT_TRUE(menu().m_TrainingButtonList.empty());
    EXPECT_FALSE(Shown(menu().m_TrainingBG));
    EXPECT_FALSE(menu().mainBackground->gameObject().activeSelf());
}

// ---- Failures ----

struct FailureCase {
    std::string name;
    std::string served;  // what the fixture answers for the menu ("" leaves the sample's)
    std::string guid;    // the product asked for
    bool stored;         // whether anything ends up in the store
};

class MenuFailure : public TrainingMenuTest, public ::testing::WithParamInterface<FailureCase> {};

// Covers a first load with nothing usable to show: one event, no loading panel, both lists closed
// and nothing written to the store.
TEST_P(MenuFailure, NoMenuClosesBothListsAndSaysNotConnected) {
    const FailureCase& failure = GetParam();
    if (!failure.served.empty())
        ServeMenu(ids::kTrainingProduct, failure.served);
    menus().ShowTrainingMenu(ids::kStationId, failure.guid, ids::kTrainingProduct);
    ASSERT_TRUE(StepUntil([&] { return notConnected_.count > 0; }));
    // The wait above ends at the first event; this extra half second lets a repeated one arrive,
    // so that the count of 1 means something.
    Seconds(0.5f);
    EXPECT_EQ(notConnected_.count, 1);
    EXPECT_EQ(notConnected_.message, "Not connected to internet");
    EXPECT_TRUE(notConnected_.closable);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(Shown(menu().m_TrainingBG));
    EXPECT_FALSE(Shown(menu().m_TrainingSubMenuBG));
    EXPECT_TRUE(menu().m_TrainingButtonList.empty());
    EXPECT_EQ(std::filesystem::exists(StoredMenu(failure.guid, ids::kTrainingProduct)), failure.stored);
}

// NotJson is cut off in the middle of an object and fails to parse, while NotAnObject parses but
// is an array, so both the syntax and the shape of a reply are covered.
INSTANTIATE_TEST_SUITE_P(
    Replies, MenuFailure,
    ::testing::Values(FailureCase{"UnknownProduct", "", "00000000-0000-0000-0000-000000000000", false},
                      FailureCase{"NotJson", "{\"Code\": 200, \"Data\": {", ids::kTrainingGuid, false},
                      FailureCase{"NotAnObject", "[1, 2, 3]", ids::kTrainingGuid, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TrainingMenuTest, ARevalidationThatFailsOrDoesNotParseKeepsTheMenuAndTheStore) {
    ASSERT_TRUE(OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, ids::kFamilyCount));
    const std::string stored = ReadFile(StoredMenu(ids::kTrainingGuid, ids::kTrainingProduct));
    struct Answer {
        std::string name;
        std::string served;
    };
    // The first answer can't be parsed. For the second, the empty text means the fixture's file is
    // deleted, so it has no menu to answer with.
    for (const Answer& answer : {Answer{"not a menu", "{\"Data\": [oops"}, Answer{"refused", ""}}) {
        SCOPED_TRACE(answer.name);
        if (answer.served.empty())
            std::filesystem::remove(FixtureMenu(ids::kTrainingProduct));
        else
            ServeMenu(ids::kTrainingProduct, answer.served);
        // Earlier openings are in the log too, so the request is counted relative to this point.
        const int before = MenuRequests();
        menus().ShowTrainingMenu(ids::kStationId, ids::kTrainingGuid, ids::kTrainingProduct);
        // Reading front() without stepping a frame relies on the stored copy putting up its first
        // button during the call.
        const engine::Ref<velmora::TrainingButton> first = menu().m_TrainingButtonList.front();
        ASSERT_TRUE(StepUntil([&] { return MenuRequests() == before + 1; }));
        ASSERT_TRUE(StepUntil([&] { return menu().loadingMenu.IsDone(); }));
        Seconds(0.5f);
        // The same button still stands, so the failed fetch did not cause a rebuild, not even one
        // with equal labels.
        EXPECT_TRUE(first);
        EXPECT_EQ(Labels(menu().m_TrainingButtonList),
                  (std::vector<std::string>{"Role play", "About", "How to", "Tours"}));
        EXPECT_EQ(ReadFile(StoredMenu(ids::kTrainingGuid, ids::kTrainingProduct)), stored);
    }
    // Requires that a failure was reported at least once over the two rounds, without fixing which
    // of them did so.
    EXPECT_GE(notConnected_.count, 1);
}

TEST_F(TrainingMenuTest, AnEmptyListShowsTheProductNameAndNoButtons) {
    ServeFresh({}, "Nothing yet");
    // With 0 families the count is met from the start, so the wait really rests on the background
    // being shown.
    ASSERT_TRUE(OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, 0));
    EXPECT_EQ(menu().m_Header->text, "Nothing yet");
    EXPECT_TRUE(Shown(menu().m_TrainingBG));
    // A menu without entries is a valid reply and must not be reported as a lost connection.
    EXPECT_EQ(notConnected_.count, 0);
}

TEST_F(TrainingMenuTest, NoProductAndNoGuidLoadsNothingButRemembersTheStation) {
    // A marker value: if the call set the product, even to 0, the 77 would be gone.
    playspace().CurrentTrainingProductId = 77;
    menus().ShowTrainingMenu(42, "", 0);
    Seconds(0.5f);
    EXPECT_EQ(menu().currentfurnitureid, 42);
    EXPECT_EQ(menu().CurrentTrainingGuid, "");
    EXPECT_EQ(playspace().CurrentTrainingProductId, 77);
    EXPECT_EQ(MenuRequests(), 0);
    EXPECT_FALSE(LoadingShown());
}

// ---- Watching roles: the menu shows, its controls do nothing ----

TEST_F(TrainingMenuTest, ForHostAndObserverNoControlActs) {
    ASSERT_TRUE(OpenSections(TrainingFamilyType::HOWTO, 4));
    struct Control {
        std::string name;
        std::function<void()> press;
    };
    // Each press looks up its button when it runs, not when the table is built. The confirmation's
    // answers are pressed without the confirmation being open, and must leave the list alone too.
    const std::vector<Control> controls{
        {"section button", [&] { menu().m_TrainingSubButtonList.front()->button->onClick.Invoke(); }},
        {"page down", [&] { menu().ScrollDown(); }},
        {"close", [&] { menu().CloseMenu(); }},
        {"close confirmation yes", [&] { menu().CloseSubTrianingYesClick(); }},
        {"close confirmation no", [&] { menu().CloseSubTrianingNoClick(); }},
    };
    // The runner is compared with its state before the presses, whatever that was, rather than
    // with an assumed one.
    const std::optional<int> before = StartedSection();
    for (const char* role : {"host", "observer"}) {
        playspace().currentRole = role;
        for (const Control& control : controls) {
            SCOPED_TRACE(std::string(role) + ": " + control.name);
            control.press();
            // Gives an effect that comes some frames after the press time to show.
            Seconds(0.3f);
            EXPECT_EQ(menu().currentPage, 0);
            EXPECT_TRUE(Shown(menu().m_TrainingSubMenuBG));
            EXPECT_EQ(menu().m_TrainingSubButtonList.size(), 4u);
            EXPECT_EQ(StartedSection(), before);
        }
    }
    // The counter-check: with the role cleared the same button starts its section, so it was the
    // role that held it back and not a dead button.
    playspace().currentRole = "";
    menu().m_TrainingSubButtonList.front()->button->onClick.Invoke();
    EXPECT_EQ(StartedSection(), ids::kHowToFirstSection);
    EXPECT_FALSE(Shown(menu().m_TrainingSubMenuBG));
}

// ---- The close confirmation ----

TEST_F(TrainingMenuTest, CloseConfirmationNoReturnsToTheListYesToTheFamilies) {
    ASSERT_TRUE(OpenSections(TrainingFamilyType::HOWTO, 4));
    // Asking to close doesn't close yet: it swaps the section list for the confirmation, and No
    // swaps them back.
    menu().CloseSubTraining();
    EXPECT_FALSE(Shown(menu().m_TrainingSubMenuBG));
    EXPECT_TRUE(Shown(menu().m_CloseSubPanel));
    menu().CloseSubTrianingNoClick();
    EXPECT_TRUE(Shown(menu().m_TrainingSubMenuBG));
    EXPECT_FALSE(Shown(menu().m_CloseSubPanel));
    menu().CloseSubTraining();
    menu().CloseSubTrianingYesClick();
    EXPECT_FALSE(Shown(menu().m_CloseSubPanel));
    // Yes leads back to the family list, which is built anew over several frames and so has to be
    // awaited.
    ASSERT_TRUE(
        StepUntil([&] { return menu().m_TrainingButtonList.size() == ids::kFamilyCount && menu().loadingMenu.IsDone(); }));
    EXPECT_TRUE(Shown(menu().m_TrainingBG));
    // A click-away close while the confirmation stands takes it away too.
    ASSERT_TRUE(OpenSections(TrainingFamilyType::HOWTO, 4));
    menu().CloseSubTraining();
    menus().HideMenu();
    EXPECT_FALSE(Shown(menu().m_CloseSubPanel));
}

// ---- Section registration in a private session ----

TEST_F(TrainingMenuTest, ASectionChosenInAPrivateSessionIsRegistered) {
    struct Registration {
        std::string name;
        bool sessionExists;
    };
    // Both rounds choose the same section; only the session differs, one created at the fixture
    // and one with an id that was never created there.
    for (const Registration& registration :
         {Registration{"known session", true}, Registration{"unknown session", false}}) {
        SCOPED_TRACE(registration.name);
        ASSERT_TRUE(OpenSections(TrainingFamilyType::HOWTO, 4));
        const int session = registration.sessionExists ? CreatePrivateSession() : 987654;
        // CreatePrivateSession returns 0 when there is no reply or no id in it, and the round
        // would then test nothing.
        ASSERT_GT(session, 0);
        playspace().PrivateSessionId = "session-" + std::to_string(session);
        playspace().GeneratedPrivateSessionID = session;
        // Zero stands for "not registered". The first round leaves another value here, which would
        // end the second round's wait at once.
        playspace().psTrainingSectionId = 0;
        storage_test::LogCapture log;
        menu().m_TrainingSubButtonList.front()->button->onClick.Invoke();
        // Ends on either outcome, a registered section or the logged refusal, so the unknown
        // session doesn't have to run into a timeout.
        ASSERT_TRUE(StepUntil([&] {
            return playspace().psTrainingSectionId != 0 ||
                   log.Count(engine::LogType::Error,
                             "SubmitPrivateSessionTrainingSectionInfo ERROR : False") > 0;
        }));
        EXPECT_EQ(playspace().psTrainingSectionId != 0, registration.sessionExists);
        // Registration doesn't gate the training: the section starts even when the session is
        // refused.
        EXPECT_EQ(StartedSection(), ids::kHowToFirstSection);
    }
    playspace().PrivateSessionId = "";
}

// ---- The experience list ----

TEST_F(TrainingMenuTest, ExperienceListReopensOnlyTheMenuItOpened) {
    velmora::ExperienceManager& experiences = *velmora::ExperienceManager::Instance();
    ASSERT_TRUE(experiences.tourManager);
    // A station id the test never opens a menu with. If it survives ResetNode, no menu was
    // reopened; if it turns into 5, the remembered one was.
    menu().currentfurnitureid = -7;
    experiences.ResetNode();
    EXPECT_EQ(menu().currentfurnitureid, -7);
    experiences.ShowTrainingMenu(5, "", 12);
    menu().currentfurnitureid = -7;
    experiences.ResetNode();
    EXPECT_EQ(menu().currentfurnitureid, 5);
    EXPECT_EQ(playspace().CurrentTrainingProductId, 12);
    for (void (velmora::EventManager::*leave)() const :
         {&velmora::EventManager::OnProjectUnloadedInvoke, &velmora::EventManager::OnVelmoraHomeInvoke}) {
        // Opened again in each round because the event that follows makes the manager forget its
        // menu: the id goes to -1, the guid to empty, and ResetNode then has nothing to reopen.
        experiences.ShowTrainingMenu(5, "", 12);
        (hub().*leave)();
        // Set after the event, so that only ResetNode can still change it before the check.
        menu().currentfurnitureid = -7;
        experiences.ResetNode();
        EXPECT_EQ(menu().currentfurnitureid, -7);
        EXPECT_EQ(experiences.trainableId, -1);
        EXPECT_EQ(experiences.trainingUdid, "");
    }
}

}  // namespace
}  // namespace menu_test
