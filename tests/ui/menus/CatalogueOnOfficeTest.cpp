/*
 * Runs the furniture catalogue on a loaded project: what it lists by family, and how a chosen item
 * replaces a piece of furniture or spawns a new one. SetUp builds the stage, camera rig and phone
 * menus, signs in, opens the office and switches to free look. Choosing an item only starts a
 * model load. The new piece appears in the registry later, under the replaced id or a temporary
 * one, so the tests call WaitForModel before they look.
 */
#include <gtest/gtest.h>

#include "app/CameraRigAssembly.h"
#include "app/StageAssembly.h"
#include "app/ui/MenusAssembly.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/interactables/TargetManager.h"
#include "tests/content_loading/integration/LoaderScene.h"
#include "ui/menus/CatalogButtonContoller.h"
#include "ui/menus/MenuManager.h"
#include "ui/style/UiBuilder.h"

namespace velmora {
namespace {

namespace ids = velmora::sample::ids;
using engine::SceneObject;
using engine::Vector3;

constexpr int kArmchair = 81;                       // family "Floor"
constexpr int kDeskLamp = 82;                       // family "Table"
// Pieces that belong to a space are numbered from the space's id: a space 7 would give 702 for the
// sofa and 703 for the lamp.
constexpr int kSofa = ids::kOfficeSpace * 100 + 2;  // "Floor"
constexpr int kLamp = ids::kOfficeSpace * 100 + 3;  // "Table"

// The loader's scene with the stage and camera rig as the app builds them and one phone widget
// set's menus, on the office opened from the content-service fixture: its record lists the
// armchair and the desk lamp as catalogue objects.
class CatalogueOnOfficeTest : public loader_test::LoaderScene {
protected:
    void SetUp() override {
        LoaderScene::SetUp();
        engine::Scene& scene = engine.scene();
        // Disabled before BuildStage runs; the tests work with the manager that state holds once
        // the set-up is done.
        playspace->SetEnabled(false);
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        app::BuildStage(scene, *loader, *state);
        rig = &app::BuildCameraRig(scene, *state);
        set = &scene.CreateObject("PhoneUI").AddComponent<PlatformUI>();
        SceneObject& overlay = scene.CreateObject("Overlay");
        overlay.AddComponent<engine::Canvas>();
        app::BuildMenus(scene, *set, UiBuilder(Style::For(FormFactor::Phone)), overlay);
        ui->mobileUI = set;
        // Has to come before the project opens: the tests find the catalogue already filled when
        // SetUp ends, with no further call to fill it.
        ui->SetCurrentPlatformUI(set);
        menus = set->menuManager.Get();
        registry = FurnitureReferenceManger::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests never run on
        // a half-built scene.
        ASSERT_TRUE(SignInAda());
        Open(ids::kHarbourOffice);
        ASSERT_TRUE(StepUntil([&] { return Ended(); }, 30));
        ASSERT_TRUE(spaces->currentSpace);
        hub->OnFreeLookModeInvoke();
        StepFor(0.1);
        stage = state->playspaceManager.Get();
    }

    // Null both when the id is not registered and when its pair has no full-size piece.
    FurnitureController* Real(int id) {
        const auto* pair = registry->Find(id);
        return pair ? pair->Realsize.Get() : nullptr;
    }
    // Opens the catalogue of the interactable's family as its replace button does and waits for it.
    void OpenCatalogueOf(int id) {
        director->BringUpMenu(id, 1, 2, 0, -1);
        ASSERT_TRUE(StepUntil([&] { return menus->IsCatalogueMenuEnable(); }, 2));
    }
    // The index counts within the family on show: Item(0) is the armchair when the catalogue was
    // opened for the sofa, and the desk lamp when it was opened for the lamp.
    CatalogButtonContoller& Item(int index) { return *menus->CatalogButtons[index]; }
    // Frames until the catalogue object's model has been built and one more frame has passed.
    bool WaitForModel(int objectId) {
        const bool built =
            StepUntil([&] { return TargetManager::Instance()->GetSpawnItem(objectId) != nullptr; }, 15);
        // The model can be in TargetManager before the replacement or spawn that waits for it has
        // run, and this gives it time to.
        StepFor(0.05);
        return built;
    }

    CameraManager* rig = nullptr;
    PlatformUI* set = nullptr;
    MenuManager* menus = nullptr;
    FurnitureReferenceManger* registry = nullptr;
    PlayspaceManager* stage = nullptr;
};

TEST_F(CatalogueOnOfficeTest, TheCatalogueHoldsTheProjectsObjectsByFamily) {
    ASSERT_EQ(menus->CatalogItems.size(), 2u);
    ASSERT_EQ(menus->objectFamilies.size(), 2u);
    EXPECT_EQ(menus->objectFamilies[0].family, "Floor");
    EXPECT_EQ(menus->objectFamilies[0].spawnableObjects[0].ObjectId, kArmchair);
    EXPECT_EQ(menus->objectFamilies[1].family, "Table");
    OpenCatalogueOf(kSofa);
    EXPECT_EQ(menus->CurrentFamilyName, "Floor");
    EXPECT_TRUE(Item(0).gameObject().activeSelf());
    // The project has two catalogue objects but only one in the sofa's family, so the second
    // button must be off.
    EXPECT_FALSE(Item(1).gameObject().activeSelf());
    EXPECT_EQ(Item(0).nameLabel->text, "Armchair");
}

TEST_F(CatalogueOnOfficeTest, AnItemReplacesTheInteractableActiveAtThePressKeepingItsIdAndPlace) {
    OpenCatalogueOf(kSofa);
    // After the replacement this pointer serves only to compare addresses, since the old piece may
    // be destroyed by then. The position is copied now for the same reason.
    FurnitureController* sofa = Real(kSofa);
    ASSERT_NE(sofa, nullptr);
    const Vector3 where = sofa->Wrapper()->transform().position();
    Item(0).ButtonSelected();
    // The catalogue closes on the press and does not wait for the model.
    EXPECT_FALSE(menus->IsCatalogueMenuEnable());
    // Another interactable becomes active before the model has loaded: the sofa is still replaced.
    director->BringUpMenu(kLamp, 1, 1, -1, -1);
    ASSERT_TRUE(WaitForModel(kArmchair));
    FurnitureController* armchair = Real(kSofa);
    ASSERT_NE(armchair, nullptr);
    EXPECT_NE(armchair, sofa);
    EXPECT_EQ(armchair->objectId, kArmchair);
    EXPECT_EQ(armchair->id, kSofa);
    EXPECT_EQ(armchair->familyName, "Floor");
    EXPECT_LT(glm::length(armchair->Wrapper()->transform().position() - where), 1e-3f);
    // The registry entry must still be a pair, so the replacement needs its dollhouse half too.
    EXPECT_NE(registry->Find(kSofa)->Dollhouse.Get(), nullptr);
    EXPECT_FALSE(armchair->GetComponent<FurnitureDraggable>()->IsEnabled());
    EXPECT_EQ(Real(kLamp)->objectId, -2);  // the lamp kept its own model
}

TEST_F(CatalogueOnOfficeTest, AReplaceWhoseInteractableHasGoneByTheLoadDoesNothing) {
    OpenCatalogueOf(kSofa);
    const std::size_t count = registry->FurnitureList.size();
    Item(0).ButtonSelected();
    registry->FurnitureList.erase(kSofa);  // a member removed it meanwhile
    director->BringUpMenu(kLamp, 1, 1, -1, -1);
    ASSERT_TRUE(WaitForModel(kArmchair));
    EXPECT_EQ(registry->Find(kSofa), nullptr);
    // count was taken before the erase, so count - 1 means that the finished load put nothing in
    // the sofa's place.
    EXPECT_EQ(registry->FurnitureList.size(), count - 1);
    // A piece that came with the space holds -2 here where a catalogue piece holds its object id,
    // so the lamp, active when the load ended, was not replaced by mistake.
    EXPECT_EQ(Real(kLamp)->objectId, -2);
}

TEST_F(CatalogueOnOfficeTest, AnItemWithNothingActiveSpawnsAPairAheadOfTheViewerUnderATemporaryId) {
    OpenCatalogueOf(kLamp);
    // Opening the catalogue made the lamp the active piece. Clearing both the full-size and the
    // dollhouse pointer turns the next choice into a spawn instead of a replacement.
    stage->ActiveFurnitureObject = nullptr;
    stage->ActiveDollhouseFurnitureObject = nullptr;
    // Read before the press, because the spawn takes this id and moves the counter down by one:
    // from -10 the piece would get -10 and the counter would go to -11.
    const int id = director->selfSpawnId;
    Item(0).ButtonSelected();
    // The spot is settled at the press, before the model exists, so it is measured against the
    // camera now.
    const Vector3 spot = stage->lastSpawnPosition;
    const engine::Transform& view = rig->currentActiveCamera->transform();
    Vector3 ahead = spot - view.position();
    // With the height taken out, 1.5 is the distance along the floor; the drop from the camera is
    // checked on its own.
    ahead.y = 0.0f;
    EXPECT_NEAR(glm::length(ahead), 1.5f, 1e-3f);
    EXPECT_LT(spot.y, view.position().y - 1.0f);  // on the floor below
    ASSERT_TRUE(WaitForModel(kDeskLamp));
    FurnitureController* lamp = Real(id);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(director->selfSpawnId, id - 1);
    EXPECT_EQ(lamp->objectId, kDeskLamp);
    EXPECT_EQ(lamp->GetObjectType(), ObjectType::OnTable);
    EXPECT_LT(glm::length(lamp->Wrapper()->transform().position() - spot), 1e-3f);
    const FurnitureController* copy = registry->Find(id)->Dollhouse.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->dollHouseModel);
    // The two copies hang under different parents, so their local positions are compared and not
    // their world positions.
    EXPECT_EQ(copy->Wrapper()->transform().localPosition(), lamp->Wrapper()->transform().localPosition());
    EXPECT_TRUE(copy->Wrapper()->IsChildOf(*spaces->CurrentDollHouse()));
}

TEST_F(CatalogueOnOfficeTest, TheDirectorLoadsAnObjectOfTheMenusFamiliesAndCallsBackOnceBuilt) {
    int calls = 0;
    director->LoadSpawnableObject(kDeskLamp, [&] { ++calls; });
    director->LoadSpawnableObject(999, [&] { ++calls; });  // in no family: nothing
    ASSERT_TRUE(WaitForModel(kDeskLamp));
    // One call and not two: the id that is in no family must not call back either.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velmora
