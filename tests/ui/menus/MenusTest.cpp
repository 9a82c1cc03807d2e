/*
 * Exercises the menu manager, its catalogue and interaction buttons, and the loading dots on the
 * stage that MenusTestScene builds. Catalogue tests list records with AddEntries, hand them over
 * with FillCatalogue, open a family with ShowCatalogMenu and then let frames run, because the
 * catalogue opens only after a wait. The manager points into the fixture's `objects`, so that
 * vector must be complete before it is handed over. Button tests press the handlers directly;
 * ActiveChairTest first makes a chair the active interactable, so the presses have something to
 * act on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/records/Project.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/presentation/Billboard.h"
#include "tests/ui/menus/MenusTestScene.h"
#include "ui/menus/WorldspaceUI.h"

namespace velmora::test {
namespace {

class MenusTest : public MenusTestScene {};

// ---- Where the menus live ----

TEST_F(MenusTest, TheMenusAreTheirOwnWorldCanvasAndFollowTheirSetsActivity) {
    const auto* canvas = menus->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->isRootCanvas());
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
    // No frame runs between the switch and the check, so the menus must follow within the
    // SetActive call itself, in both directions.
    set->gameObject().SetActive(false);
    EXPECT_FALSE(menus->gameObject().activeInHierarchy());
    set->gameObject().SetActive(true);
    EXPECT_TRUE(menus->gameObject().activeInHierarchy());
}

// ---- The catalogue ----

TEST_F(MenusTest, CataloguePagesHoldFourEntriesOfTheShownFamily) {
    struct Case {
        int entries;
        std::vector<int> pages;  // items shown on each page that "down" reaches
        bool pageButtons;
    };
    // The page buttons come with a full page, not with a second one: three entries show none,
    // while four show them although "down" has nowhere to go. Nine entries fill pages of 4, 4 and
    // 1.
    const Case cases[] = {
        {0, {0}, false}, {3, {3}, false}, {4, {4}, true}, {8, {4, 4}, true}, {9, {4, 4, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        objects.clear();
        AddEntries("Wall", 5, 500);  // another family, never shown here
        AddEntries("Floor", c.entries, 100);
        FillCatalogue();
        // An open catalogue ignores a new request and keeps its page, so the one left open by the
        // row before must be closed first; otherwise the new row would start on the old state.
        menus->HideMenu();
        menus->ShowCatalogMenu("Floor");
        EXPECT_FALSE(menus->IsCatalogueMenuEnable());
        // The two steps bracket the wait: the catalogue is still closed 0.4 s after the request
        // and open by 0.6 s.
        Seconds(0.4f);
        EXPECT_FALSE(menus->IsCatalogueMenuEnable());
        Seconds(0.2f);
        ASSERT_TRUE(menus->IsCatalogueMenuEnable());
        EXPECT_EQ(PageButtonsShown(), c.pageButtons);
        // One step more than there are pages, to press "down" on the last one. With nine entries
        // `page` runs 0, 1, 2, 3 and `at` runs 0, 1, 2, 2.
        for (std::size_t page = 0; page < c.pages.size() + 1; ++page) {
            const std::size_t at = std::min(page, c.pages.size() - 1);  // "down" on the last page stays
            SCOPED_TRACE(page);
            EXPECT_EQ(menus->CurrentScrollPageNo, static_cast<int>(at));
            EXPECT_EQ(ShownItems(), c.pages[at]);
            // Ids run on from 100 across pages of four, so the third button (k = 2) of page 1 must
            // hold 100 + 4 + 2 = 106.
            for (int k = 0; k < c.pages[at]; ++k)
                EXPECT_EQ(ItemButtons()[k]->SpawnableObject()->ObjectId, 100 + static_cast<int>(at) * 4 + k);
            menus->ScrollDownCatalogItems();
        }
        // As many presses as pages, one more than the way back needs, so the last press checks
        // that "up" stays on page 0. The test happens before the decrement, which keeps the
        // unsigned counter from wrapping inside the loop.
        for (std::size_t page = c.pages.size(); page-- > 0;)
            menus->ScrollUpCatalogItems();
        EXPECT_EQ(menus->CurrentScrollPageNo, 0);
        EXPECT_EQ(ShownItems(), c.pages[0]);
    }
}

TEST_F(MenusTest, TheScrollThumbIsSizedByTheShownFamilyAndStepsWithThePage) {
    struct Case {
        int entries;
        float size;
    };
    // The expected size is 60 times the share of the family that fits a page of four, and at most
    // 60: five entries give 60 * 4 / 5 = 48. Were the seven tables counted as well, that row would
    // have twelve entries and get 20.
    const Case cases[] = {{1, 60}, {4, 60}, {5, 48}, {8, 30}, {12, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        objects.clear();
        AddEntries("Table", 7, 700);  // the whole list is longer than the shown family
        AddEntries("Floor", c.entries, 100);
        FillCatalogue();
        menus->HideMenu();
        menus->ShowCatalogMenu("Floor");
        // Size and position are read right after the request, before the catalogue has opened, so
        // they must be set by ShowCatalogMenu and not at the end of the wait.
        EXPECT_FLOAT_EQ(menus->CurrenScrollBarSize, c.size);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(*menus->ScrollBar).sizeDelta().y, c.size);
        EXPECT_FLOAT_EQ(menus->ScrollBar->transform().localPosition().y, -5.0f);
    }
    objects.clear();
    AddEntries("Floor", 8, 100);
    FillCatalogue();
    menus->HideMenu();
    menus->ShowCatalogMenu("Floor");
    menus->ScrollDownCatalogItems();
    // One page down moves the thumb by its own size: eight entries make it 30 high, and -5 - 30 =
    // -35.
    EXPECT_FLOAT_EQ(menus->ScrollBar->transform().localPosition().y, -35.0f);
}

TEST_F(MenusTest, OpeningTheOpenCatalogueKeepsItsFamilyAndPage) {
    AddEntries("Floor", 8, 100);
    AddEntries("Wall", 2, 200);
    FillCatalogue();
    menus->ShowCatalogMenu("Floor");
    // Long enough for the wait to pass, so that the second request below meets an open catalogue
    // rather than one still waiting.
    Seconds(0.6f);
    menus->ScrollDownCatalogItems();
    menus->ShowCatalogMenu("Wall");
    EXPECT_EQ(menus->CurrentFamilyName, "Floor");
    EXPECT_EQ(menus->CurrentScrollPageNo, 1);
    EXPECT_TRUE(menus->IsCatalogueMenuEnable());
}

TEST_F(MenusTest, ClosingTheMenusCancelsACatalogueStillWaitingToOpen) {
    AddEntries("Floor", 3, 100);
    FillCatalogue();
    menus->ShowCatalogMenu("Floor");
    // Still inside the wait. The full second after the close would let an opening that was not
    // cancelled come through, so the check that follows is a real one.
    Seconds(0.2f);
    menus->HideMenu();
    Seconds(1.0f);
    EXPECT_FALSE(menus->IsCatalogueMenuEnable());

    menus->ShowCatalogMenu("Floor");
    Seconds(0.2f);
    // Unloading the project must cancel the waiting catalogue as HideMenu does, and must empty it
    // too. That is why this half comes last: nothing is left to show afterwards.
    loader->UnloadProject(false);
    Seconds(1.0f);
    EXPECT_FALSE(menus->IsCatalogueMenuEnable());
    EXPECT_TRUE(menus->CatalogItems.empty());
}

TEST_F(MenusTest, TheCatalogueTakesTheProjectsObjectsGroupedByFamilyAndDropsThemBeforeTheNextLoad) {
    AddEntries("Floor", 2, 100);
    AddEntries("Table", 1, 200);
    // A second run of floors, parted from the first by a table, must join the first group: two
    // families result, in the order in which they first appear.
    AddEntries("Floor", 1, 300);
    FillCatalogue();
    ASSERT_EQ(menus->CatalogItems.size(), 4u);
    // The catalogue holds the addresses of the project's own records, not copies. Adding to
    // `objects` after this point could move the records and leave these pointers dangling.
    EXPECT_EQ(menus->CatalogItems[2], &objects[2]);
    ASSERT_EQ(menus->objectFamilies.size(), 2u);
    EXPECT_EQ(menus->objectFamilies[0].family, "Floor");
    EXPECT_EQ(menus->objectFamilies[0].spawnableObjects.size(), 3u);
    EXPECT_EQ(menus->objectFamilies[1].family, "Table");
    EXPECT_EQ(TargetManager::Instance()->GetSpawnItemFamilyName(300), "Floor");

    // One event must clear the manager's lists as well as the family lookup that TargetManager
    // answers by object id, since both were filled from the same records.
    hub->BeforeProjectLoadInvoke();
    EXPECT_TRUE(menus->CatalogItems.empty());
    EXPECT_TRUE(menus->objectFamilies.empty());
    EXPECT_FALSE(TargetManager::Instance()->GetSpawnItemFamilyName(300).has_value());
}

TEST_F(MenusTest, ABindingOfAnotherKindLeavesTheButtonWithoutAnEntryOrPicture) {
    AddEntries("Floor", 1, 100);
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 4;
    texture->height = 2;
    // Four bytes for each of the 4 x 2 pixels, 32 in all.
    texture->pixels.assign(4 * 2 * 4, 200);
    objects[0].SetButtonTextureTex(texture);
    CatalogButtonContoller& button = *ItemButtons()[0];
    // The button first gets a real entry with picture and name, so that anything left over after
    // the next binding would be seen.
    button.SetSpawnable(&objects[0]);
    ASSERT_NE(button.SpawnableObject(), nullptr);
    ASSERT_NE(button.buttonImage->sprite, nullptr);
    EXPECT_EQ(button.buttonImage->sprite->rect.width, 4.0f);
    EXPECT_EQ(button.nameLabel->text, "Floor 1");

    // A space is spawnable too, but it is no catalogue object: SpawnableObject() must give null
    // for it, and the old picture and label must go.
    SpawnableSpace space;
    button.SetSpawnable(&space);
    EXPECT_EQ(button.SpawnableObject(), nullptr);
    EXPECT_EQ(button.buttonImage->sprite, nullptr);
    EXPECT_EQ(button.nameLabel->text, "");
    button.SetSpawnable(nullptr);
    EXPECT_EQ(button.SpawnableObject(), nullptr);
}

TEST_F(MenusTest, FamilyButtonsOpenTheirFamilysCatalogueAndAreDestroyedWithTheFamilies) {
    engine::SceneObject& row = *menus->objectFamilyButtonSpawnablePoint;
    menus->SpawnObjectFamilyButtons();  // no families yet: nothing
    EXPECT_EQ(row.childCount(), 0u);

    AddEntries("Floor", 2, 100);
    AddEntries("Table", 3, 200);
    FillCatalogue();
    menus->SpawnObjectFamilyButtons();
    ASSERT_EQ(row.childCount(), 2u);
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < row.childCount(); ++i)
        labels.push_back(row.GetChild(i)->GetComponentInChildren<engine::Text>(true)->text);
    // The buttons stand in the order of the families, which makes child 1 the "Table" button
    // pressed below.
    EXPECT_EQ(labels, (std::vector<std::string>{"Floor", "Table"}));

    engine::Button* table = row.GetChild(1)->GetComponentInChildren<engine::Button>(true);
    ASSERT_NE(table, nullptr);
    table->onClick.Invoke();
    Seconds(0.6f);
    ASSERT_TRUE(menus->IsCatalogueMenuEnable());
    EXPECT_EQ(menus->CurrentFamilyName, "Table");
    EXPECT_EQ(ShownItems(), 3);

    menus->DestroyObjectFamilyButtons();
    // Destroyed buttons leave their row only when a frame runs, so the count is taken after one.
    Frame();
    EXPECT_EQ(row.childCount(), 0u);
}

// ---- The loading dots ----

TEST_F(MenusTest, TheLoadingDotsStandByTheSpawnPointAsTheFamilyWants) {
    app::BuildSharedWidgets(scene(), *state, *ui);
    WorldspaceUI& world = *ui->WorldSpaceUI();
    SceneObject& dots = *world.loadingDots;
    engine::Transform& marker = dots.transform();
    const Vector3 spot(1.0f, 0.0f, 2.0f);
    playspace->lastSpawnPosition = spot;
    // Yaw 90 turns the spawn pose's forward to +x. In the wall row, 0.05 off the wall is therefore
    // +0.05 in x, and turning about gives 90 + 180 = 270.
    playspace->lastSpawnRotation = engine::Euler({0.0f, 90.0f, 0.0f});
    const Vector3 start(-4.0f, 3.0f, 0.5f);
    // The floor row's marker at yaw 270 faces -x, so a step along its forward is -0.3 in x. The
    // furniture row's marker at yaw 0 faces +z, and the step against it is -0.3 in z. A table is
    // neither case: the marker stays at `start`, yet the dots are shown.
    struct Case {
        const char* family;
        float markerYaw;  // the marker's yaw before the call
        Vector3 position;
        float yaw;
        bool billboard;
    };
    // A floor marker keeps its yaw, stands 1 above the point and steps 0.3 along its forward when
    // turned beyond 180 degrees, else against it; a wall marker takes the spawn pose, stands 0.05
    // off the wall and turns about.
    const Case cases[] = {
        {"Furniture", 0.0f, spot + Vector3(0.0f, 1.0f, -0.3f), 0.0f, true},
        {"Floor", 270.0f, spot + Vector3(-0.3f, 1.0f, 0.0f), 270.0f, true},
        {"Wall", 0.0f, spot + Vector3(0.05f, 0.0f, 0.0f), 270.0f, false},
        {"Table", 45.0f, start, 45.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // Visibility, billboard and pose are all reset for each row. The wall row switches the
        // billboard off, and without the reset the table row after it would find it off.
        dots.SetActive(false);
        dots.GetComponent<Billboard>()->SetEnabled(true);
        marker.SetPositionAndRotation(start, engine::Euler({0.0f, c.markerYaw, 0.0f}));
        world.ShowLoadingDots(c.family);
        EXPECT_TRUE(dots.activeSelf());
        ExpectNear(marker.position(), c.position, 1e-4f);
        // Folds the yaw into 0 to 360, so that a quarter turn reported as -90 compares equal to
        // 270.
        const float yaw = std::fmod(marker.eulerAngles().y + 360.0f, 360.0f);
        EXPECT_NEAR(yaw, c.yaw, 1e-2f);
        EXPECT_EQ(dots.GetComponent<Billboard>()->IsEnabled(), c.billboard);
        world.HideLoadingDots();
        EXPECT_FALSE(dots.activeSelf());
    }
}

// ---- The interaction menu ----

TEST_F(MenusTest, TheReplaceButtonShowsOnlyWhenTheProjectListsCatalogueObjects) {
    menus->ShowInteractionMenu();
    EXPECT_TRUE(menus->IsInteractionMenuEnable());
    EXPECT_FALSE(menus->replaceButton->activeSelf());
    // A single empty record in the project is enough, and the catalogue itself stays unfilled: the
    // button goes by the project's list, read anew whenever the menu is shown.
    loader->currentProject.data.objects.emplace_back();
    menus->ShowInteractionMenu();
    EXPECT_TRUE(menus->replaceButton->activeSelf());
}

TEST_F(MenusTest, InteractionButtonsWithoutAnActiveInteractableOnlyCloseTheMenusAndMarkMoveAndRotate) {
    struct Case {
        ButtonFunctionality function;
        bool selected;
    };
    const Case cases[] = {
        {ButtonFunctionality::MOVE_FUNCTION, true},    {ButtonFunctionality::ROTATE_FUNCTION, true},
        {ButtonFunctionality::DELETE_FUNCTION, false}, {ButtonFunctionality::BACK_FUNCTION, false},
        {ButtonFunctionality::REPLACE_OBJECT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.function));
        menus->ShowInteractionMenu();
        Handler(c.function).ButtonSelected();
        EXPECT_FALSE(menus->IsInteractionMenuEnable());
        EXPECT_EQ(Handler(c.function).selectedStatus, c.selected);
        // The catalogue opens late, so its absence right after the press would prove nothing for
        // REPLACE_OBJECT; the check waits until it would have opened.
        Seconds(0.6f);
        EXPECT_FALSE(menus->IsCatalogueMenuEnable());
    }
}

// A chair interactable (id 1201) of space 12 in free look, made active by a tap.
class ActiveChairTest : public MenusTest {
protected:
    // The interactable needs a node in both models, because a tap makes the real-scale chair and
    // its dollhouse copy active together. The tap comes last, so each test starts with the chair
    // active and the interaction menu open.
    ActiveChairTest() {
        NewSpace(12, 0.02f);
        Node(*dollhouseModel, "Chair$Interactable#1");
        chair = &Node(*realscaleModel, "Chair$Interactable#1@Chairs", {1, 0, 2});
        Announce();
        hub->OnFreeLookModeInvoke();
        Frame();
        controller = chair->GetComponent<FurnitureController>();
        director->BringUpMenu(1201, 1, 1, -1, -1);
    }
    // Drag and Turn read the handles of the real-scale chair: the component being enabled is what
    // lets the user move or rotate it.
    bool Drag() const { return chair->GetComponent<FurnitureDraggable>()->IsEnabled(); }
    bool Turn() const { return chair->GetComponent<RotationController>()->IsEnabled(); }

    SceneObject* chair = nullptr;
    FurnitureController* controller = nullptr;
};

TEST_F(ActiveChairTest, ATapOnTheInteractableOpensTheInteractionMenu) {
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), controller);
    EXPECT_TRUE(menus->IsInteractionMenuEnable());
}

TEST_F(ActiveChairTest, MoveAndRotateSwitchTheHandlesOfTheActiveInteractable) {
    Handler(ButtonFunctionality::MOVE_FUNCTION).ButtonSelected();
    EXPECT_TRUE(Drag());
    EXPECT_FALSE(Turn());
    Handler(ButtonFunctionality::ROTATE_FUNCTION).ButtonSelected();
    EXPECT_FALSE(Drag());
    EXPECT_TRUE(Turn());
    // Choosing one handle must also unmark the other button, so that at most one of the two looks
    // selected.
    EXPECT_FALSE(Handler(ButtonFunctionality::MOVE_FUNCTION).selectedStatus);
    EXPECT_TRUE(Handler(ButtonFunctionality::ROTATE_FUNCTION).selectedStatus);
}

TEST_F(ActiveChairTest, BackLetsGoOfTheInteractableAndDeleteHidesBothCopies) {
    // Rotate is switched on first, so that Back has a handle to switch off.
    Handler(ButtonFunctionality::ROTATE_FUNCTION).ButtonSelected();
    Handler(ButtonFunctionality::BACK_FUNCTION).ButtonSelected();
    EXPECT_FALSE(Drag());
    EXPECT_FALSE(Turn());
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
    EXPECT_EQ(playspace->ActiveDollhouseFurnitureObject.Get(), nullptr);

    // Back has let go of the chair, so a second tap is needed before Delete has anything to hide.
    director->BringUpMenu(1201, 1, 1, -1, -1);
    // Fetched before the press, because Delete also clears the active objects and the copy could
    // no longer be reached through the playspace.
    SceneObject* copy = playspace->ActiveDollhouseFurnitureObject.Get();
    ASSERT_NE(copy, nullptr);
    Handler(ButtonFunctionality::DELETE_FUNCTION).ButtonSelected();
    EXPECT_FALSE(chair->activeSelf());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
    EXPECT_EQ(playspace->ActiveDollhouseFurnitureObject.Get(), nullptr);
    EXPECT_FALSE(menus->IsInteractionMenuEnable());
}

TEST_F(ActiveChairTest, ReplaceOpensTheCatalogueOfTheInteractablesFamily) {
    AddEntries("Floor", 2, 100);
    AddEntries("Wall", 3, 200);
    FillCatalogue();
    Handler(ButtonFunctionality::REPLACE_OBJECT).ButtonSelected();
    EXPECT_TRUE(Handler(ButtonFunctionality::REPLACE_OBJECT).selectedStatus);
    // Replace goes through the same delayed opening as the family buttons.
    Seconds(0.6f);
    EXPECT_TRUE(menus->IsCatalogueMenuEnable());
    EXPECT_EQ(menus->CurrentFamilyName, "Floor");  // "$Interactable" objects stand on the floor
    EXPECT_EQ(ShownItems(), 2);
}

TEST_F(ActiveChairTest, AButtonActionPressesEveryMatchingButtonInListOrderOrReversed) {
    // Giving rotate the id of move makes one id match two buttons. Each press switches the other
    // handle off, so the handle left on at the end tells which button was pressed last.
    Handler(ButtonFunctionality::ROTATE_FUNCTION).id = Handler(ButtonFunctionality::MOVE_FUNCTION).id;
    const int id = Handler(ButtonFunctionality::MOVE_FUNCTION).id;
    menus->SelectMenuItem(id);  // move, then rotate
    EXPECT_TRUE(Turn());
    EXPECT_FALSE(Drag());
    director->BringUpMenu(1201, 1, 1, -1, -1);
    menus->buttonAction(id);  // rotate, then move
    EXPECT_TRUE(Drag());
    EXPECT_FALSE(Turn());
}

// ---- The training menus ----

// The training menu's own load hides the loading panel again when its reply arrives.
TEST_F(MenusTest, AStationTapShowsTheLoadingPanelWhileTheTrainingMenuLoads) {
    menus->ShowInteractionMenu();
    // The panel is checked in the same frame as the call, before a later frame can bring the reply
    // that hides it.
    menus->ShowTrainingMenu(5, "guid-1", 9);
    EXPECT_TRUE(loading->loadingPanel->activeSelf());
    EXPECT_FALSE(menus->IsInteractionMenuEnable());
}

}  // namespace
}  // namespace velmora::test
