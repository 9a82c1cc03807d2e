#include <algorithm>
#include <string>

#include "content_loading/space/SpaceManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppScene.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/ProjectButtonController.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/menus/MenuManager.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionButtonController.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/project/SpaceButtonController.h"
#include "ui/signin/LoginScreen.h"

namespace app_test {
namespace {

using velmora::UIManager;

constexpr const char* kAdaEmail = "ada@velmora.test";
constexpr const char* kAdaPassword = "harbour-light-7";
constexpr int kSofa = ids::kOfficeSpace * 100 + 2;

// The road a person walks in the app's own window: sign in, the list, a project, its sections, a
// space, the stage's buttons, the furniture menus, sign out; and the same app with the service
// gone. Everything is driven by clicks and keys at the widgets' screen rectangles.
class ShellRoadTest : public AppScene {
protected:
    void StartFresh(bool tablet = false) {
        ASSERT_TRUE(service_.Started()) << service_.Error();
        velmora::app::CommandLine options = Options();
        options.tablet = tablet;
        StartApp(options);
        Frame();
    }

    velmora::UIManager& ui() { return *UIManager::Instance(); }
    velmora::PlatformUI& set() { return *ui().CurrentPlatformUI(); }
    velmora::HomeScreen& home() { return *set().homeScreen; }
    velmora::LoginScreen& login() { return *set().loginScreen; }
    velmora::ProjectSectionScreen& panel() { return *set().projectSectionScreen; }
    velmora::ProjectScreen& hud() { return *set().projectScreen; }
    velmora::SpaceManager& spaces() { return *state().spaceManager; }
    velmora::CameraManager& rig() { return *state().cameraManager; }
    bool Shown(std::size_t screen) { return ui().allMobileScreens[screen]->activeInHierarchy(); }

    // The first object under `root` with this name (the assembly names each control).
    static SceneObject* Named(SceneObject& root, const std::string& name) {
        if (root.name() == name)
            return &root;
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (SceneObject* found = Named(*root.GetChild(i), name))
                return found;
        return nullptr;
    }
    std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        for (const auto& [tile, name] : home().ProjectTileList)
            if (tile && tile->gameObject().activeInHierarchy())
                names.push_back(name);
        return names;
    }
    velmora::ProjectButtonController* Tile(const std::string& name) {
        for (const auto& [tile, tileName] : home().ProjectTileList)
            if (tileName == name)
                return tile.Get();
        return nullptr;
    }
    bool ThumbnailsShown() {
        return !home().ProjectTileList.empty() &&
               std::all_of(home().ProjectTileList.begin(), home().ProjectTileList.end(), [](const auto& entry) {
                   return entry.first && entry.first->projectThumbnail->sprite;
               });
    }
    velmora::ProjectSectionButtonController* SectionButton(int projectSectionId) {
        for (const auto& button : panel().projectSectionButtonList)
            if (button && button->projectSection.ProjectSectionID == projectSectionId)
                return button.Get();
        return nullptr;
    }

    // The user button, the e-mail field, Tab to the password, Return to send; then the list.
    bool SignInAsAda() {
        Click(*home().userButton);
        Click(*login().emailInput);
        Type(kAdaEmail);
        Key(engine::KeyCode::Tab);
        Type(kAdaPassword);
        Key(engine::KeyCode::Return);
        return StepUntil([&] { return state().UserId() == ids::kUserAda && Shown(UIManager::kHome); });
    }
    // A click on the office's tile; true once its sections are listed.
    bool OpenOffice() {
        velmora::ProjectButtonController* tile = Tile("Harbour Office");
        if (!tile)
            return false;
        Frame();  // the filtered list laid out
        Click(*tile);
        return StepUntil([&] { return !panel().projectSectionButtonList.empty() && !Shown(UIManager::kLoading); },
                         30);
    }
    // The office's space section and its first space tile, clicked; true once the space stands.
    bool LoadOfficeSpace(float* sliderMidWay = nullptr) {
        velmora::ProjectSectionButtonController* section = SectionButton(ids::kOfficeSpaces);
        if (!section)
            return false;
        Click(*section);
        if (!StepUntil([&] { return !panel().spaceButtonList.empty(); }))
            return false;
        Click(*panel().spaceButtonList.front());
        return StepUntil(
            [&] {
                const float value = set().downloadSlider->value();
                if (sliderMidWay && value > 0.0f && value < 1.0f)
                    *sliderMidWay = value;
                return spaces().CurrentSpace() && !spaces().IsLoading() && !Shown(UIManager::kLoading);
            },
            30);
    }
};

TEST_F(ShellRoadTest, SignInOpenTheOfficeDriveTheStageAndSignOut) {
    StartFresh();
    // A fresh start shows the public list.
    ASSERT_TRUE(StepUntil([&] { return !TileNames().empty(); }));
    EXPECT_EQ(TileNames(), std::vector<std::string>{"Velmora Showroom"});

    ASSERT_TRUE(SignInAsAda());
    EXPECT_EQ(state().Username(), "Ada Lindqvist");
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2 && ThumbnailsShown(); }));

    // The search field filters the tiles as the user types.
    Click(*home().searchInput);
    Type("harb");
    EXPECT_EQ(TileNames(), std::vector<std::string>{"Harbour Office"});

    ASSERT_TRUE(OpenOffice());
    EXPECT_EQ(set().projectName->text, "Harbour Office");
    ASSERT_NE(SectionButton(ids::kOfficeGallery), nullptr);

    ASSERT_TRUE(LoadOfficeSpace());
    EXPECT_EQ(spaces().CurrentSpace()->SectionObjectID, ids::kOfficeSpace);
    EXPECT_EQ(rig().cameraMode, velmora::CameraMode::OrbitMode);

    // The HUD's mode buttons drive the stage.
    Click(*hud().freeLookButton);
    ASSERT_TRUE(StepUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 5));
    Click(*hud().orbitButton);
    ASSERT_TRUE(StepUntil([&] { return rig().cameraMode == velmora::CameraMode::OrbitMode; }, 5));

    // The floor bar switches the dollhouse's floors.
    ASSERT_GE(hud().floorButtonParent->gameObject().childCount(), 2u);
    velmora::PlayspaceManager& stage = *state().playspaceManager;
    ASSERT_EQ(stage.ActiveFloor, spaces().dollhouseFloorsList[0]);
    ClickOn(*hud().floorButtonParent->gameObject().GetChild(1));
    EXPECT_EQ(stage.ActiveFloor, spaces().dollhouseFloorsList[1]);

    // Back on the ground floor, a double tap beside the dollhouse's sofa walks there in free look;
    // holding on the sofa then brings up its menu, and Replace opens the catalogue.
    ClickOn(*hud().floorButtonParent->gameObject().GetChild(0));
    const auto* pair = velmora::FurnitureReferenceManger::Instance()->Find(kSofa);
    ASSERT_NE(pair, nullptr);
    const engine::Vector3 model = pair->Dollhouse->Wrapper()->transform().position();
    const engine::Vector3 beside = rig().currentActiveCamera->WorldToScreenPoint(model);
    DoubleTap({beside.x + 30, beside.y});
    ASSERT_TRUE(FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120));
    Frames(30);
    engine::Camera& camera = *rig().currentActiveCamera;
    const engine::Vector3 sofa = pair->Realsize->Wrapper()->transform().position();
    rig().virtualCameraFreeLook->transform().SetRotation(
        engine::LookRotation(sofa - camera.transform().position(), engine::kUp));
    Frames(3);
    const engine::Vector3 onScreen = camera.WorldToScreenPoint(sofa);
    Press({onScreen.x, onScreen.y});
    velmora::MenuManager& menus = *set().menuManager;
    ASSERT_TRUE(FramesUntil([&] { return menus.InteractionMenu->activeInHierarchy(); }, 150));
    Release();
    Frames(40);  // the menu's opening animation
    const auto corners = engine::RectTransform::Of(*menus.replaceButton).GetWorldCorners();
    const engine::Vector3 replace = rig().currentActiveCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    Tap({replace.x, replace.y});
    ASSERT_TRUE(StepUntil([&] { return menus.IsCatalogueMenuEnable(); }, 3));

    // Sign out from the project's user corner: back to the public list, nothing of Ada kept.
    menus.HideMenu();
    Click(*set().userButtonInProject);
    ClickOn(*Named(*hud().CurrentUserOptionPanel, "SignOutButton"));
    ASSERT_TRUE(hud().LogoutPanel->activeInHierarchy());
    ClickOn(*Named(*hud().LogoutPanel, "ConfirmButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown(UIManager::kHome) && TileNames() == std::vector<std::string>{"Velmora Showroom"}; }));
    EXPECT_EQ(state().UserId(), -1);
    EXPECT_EQ(state().Username(), "");
    EXPECT_EQ(state().UserToken(), "");
    EXPECT_EQ(spaces().CurrentSpace(), nullptr);
}

// With the service gone and the network up, what was seen opens from the cache; what was never
// fetched says so.
TEST_F(ShellRoadTest, WithTheServiceStoppedTheCachedListAndOfficeOpenAndAnUnseenSectionIsNotCached) {
    StartFresh();
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2; }));
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(LoadOfficeSpace());
    app_.reset();
    service_.Stop();

    StartApp(Options());
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Frame();
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2; })) << "the cached list";
    EXPECT_FALSE(set().noInternetPanel->activeInHierarchy());
    ASSERT_TRUE(OpenOffice());
    EXPECT_EQ(set().projectName->text, "Harbour Office");
    ASSERT_TRUE(LoadOfficeSpace());
    EXPECT_EQ(spaces().CurrentSpace()->SectionObjectID, ids::kOfficeSpace);

    velmora::ProjectSectionButtonController* gallery = SectionButton(ids::kOfficeGallery);
    ASSERT_NE(gallery, nullptr);
    Click(*set().flyOutButton);  // the section list again, over the space
    ASSERT_TRUE(gallery->gameObject().activeInHierarchy());
    Click(*gallery);
    EXPECT_TRUE(StepUntil([&] { return set().notCachedPanel->activeInHierarchy(); }, 15));
}

TEST_F(ShellRoadTest, AColdStartWithoutTheServiceShowsNoInternet) {
    service_.Stop();
    StartApp(Options());
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Frame();
    EXPECT_TRUE(StepUntil([&] { return set().noInternetPanel->activeInHierarchy(); }, 15));
    EXPECT_TRUE(TileNames().empty());
}

}  // namespace
}  // namespace app_test
