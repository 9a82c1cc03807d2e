#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "ui/home/InfoScreen.h"
#include "ui/home/SettingsScreen.h"
#include "ui/project/DesignController.h"
#include "viewers/panoimages/PanoImageController.h"

namespace app_test {
namespace {

using velmora::UIManager;

// The road a person walks in the app's own window: sign in, the list, a project, its sections, a
// space, the stage's buttons, the furniture menus, sign out; and the same app with the service
// gone.
using ShellRoadTest = AppShellScene;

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
    ASSERT_TRUE(BringUpTheSofasMenu());
    velmora::MenuManager& menus = *set().menuManager;
    TapReplace();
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

// Once signed in, every request to the service carries the user's token; pictures and archives
// from the storage carry none.
TEST_F(ShellRoadTest, ServiceRequestsCarryTheTokenAndMediaRequestsNone) {
    const std::string log = (folder_.path() / "requests.log").string();
    velmora::testing::ContentServiceProcess logged({"--request-log", log});
    ASSERT_TRUE(logged.Started()) << logged.Error();
    StartFresh(false, true, logged.BaseUrl());
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2 && ThumbnailsShown(); }));
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(StepUntil([&] { return spaces().CurrentSpace() && !spaces().IsLoading(); }, 30));

    const std::vector<std::string> lines = velmora::testing::ContentServiceProcess::RequestLogLines(log);
    // From the signed-in user's list on (the public list asked for at start may still be answered
    // after the sign-in).
    const auto signIn = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("/api/project/getProjectsForUser/") != std::string::npos;
    });
    ASSERT_NE(signIn, lines.end());
    int service = 0;
    int media = 0;
    for (auto line = signIn; line != lines.end(); ++line) {
        SCOPED_TRACE(*line);
        const bool carriesToken = line->find(" token=") != std::string::npos;
        if (line->find(" /api/") != std::string::npos) {
            ++service;
            EXPECT_TRUE(carriesToken);
        } else if (line->find(" /images/") != std::string::npos || line->find(" /storage/") != std::string::npos) {
            ++media;
            EXPECT_FALSE(carriesToken);
        }
    }
    EXPECT_GE(service, 3) << "the list, the project and its space section";
    EXPECT_GE(media, 3) << "two thumbnails and the space's archive";
}

// The settings and about panels slide fully onto the screen on both widget sets.
TEST_F(ShellRoadTest, TheSidePanelsEndOnTheScreen) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        StartFresh(tablet);
        ClickOn(*Named(*home().homeScreenPanel, "MenuButton"));
        Frames(30);
        SceneObject& settings = *set().settingsScreen->settingsScreenPanel;
        ASSERT_TRUE(settings.activeInHierarchy());
        const auto corners = engine::RectTransform::Of(settings).GetWorldCorners();
        EXPECT_GE(corners[0].x, -0.5f);
        EXPECT_LE(corners[2].x, engine::Device::ScreenWidth() + 0.5f);
        EXPECT_GT(corners[2].x - corners[0].x, engine::Device::ScreenWidth() / 4.0f) << "a panel, not a sliver";
        // Its entries stay inside it, so the about panel that slides over it covers them.
        SceneObject& entry = *Named(settings, "AboutButton");
        const auto inside = engine::RectTransform::Of(entry).GetWorldCorners();
        EXPECT_GE(inside[0].x, corners[0].x);
        EXPECT_LE(inside[2].x, corners[2].x);
        ClickOn(entry);
        Frames(30);
        const auto about = engine::RectTransform::Of(*set().infoScreen->infoScreenPanel).GetWorldCorners();
        EXPECT_NEAR(about[0].x, corners[0].x, 0.5f);
        EXPECT_NEAR(about[2].x, corners[2].x, 0.5f);
        app_.reset();
    }
}

// The section list names the 360 videos and the 360-image set; a tap opens each in the side menu.
TEST_F(ShellRoadTest, TheSectionListOpensThe360VideosAndThe360ImagesInTheSideMenu) {
    StartFresh();
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2; }));
    ASSERT_TRUE(OpenOffice());
    const velmora::DesignController& design = *velmora::DesignController::Instance();

    velmora::ProjectSectionButtonController* videos = SectionButton(ids::kOfficeVideos360);
    ASSERT_NE(videos, nullptr);
    Click(*set().flyOutButton);  // the section list, over the office's space tiles
    ASSERT_TRUE(StepUntil([&] { return videos->gameObject().activeInHierarchy(); }, 3));
    Click(*videos);
    ASSERT_TRUE(StepUntil([&] { return design.video360Root && design.video360Root->gameObject().childCount() > 0; }));
    EXPECT_TRUE(design.Video360Panel->activeInHierarchy());
    EXPECT_FALSE(set().projectSectionPanel->activeInHierarchy());

    Click(*set().flyOutButton);
    velmora::ProjectSectionButtonController* images = SectionButton(ids::kOfficePanoSet);
    ASSERT_NE(images, nullptr);
    ASSERT_TRUE(StepUntil([&] { return images->gameObject().activeInHierarchy(); }, 3));
    Click(*images);
    ASSERT_TRUE(StepUntil([&] { return set().panoImageController->PanoSet().has_value(); }));
    EXPECT_EQ(set().panoImageController->PanoSet()->ProjectSectionID, ids::kOfficePanoSet);
    EXPECT_TRUE(set().panoImageController->gameObject().activeInHierarchy());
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
