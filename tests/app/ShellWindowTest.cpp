/*
 * Drives the whole interface in a real window against a slowed content service and saves a picture
 * of each screen, once per widget set. The fixture owns its own throttled service process, and the
 * two tests steer the app through the scene helpers: click, step until a condition holds, then
 * save. The first test is one continuous walk, so each step relies on the screen and stage mode
 * the step before it left. The second stops the service halfway, then starts the app again with an
 * empty data folder. Without a display both are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "core/events/EventManager.h"
#include "engine/window/Window.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "ui/home/InfoScreen.h"
#include "ui/home/SettingsScreen.h"

namespace app_test {
namespace {

using velmora::UIManager;

// Slow enough that the office's archive (31 KB) takes a couple of seconds to arrive.
constexpr const char* kBytesPerSecond = "16000";
// The panels slide for a quarter of a second; a few frames more let them settle.
constexpr int kSlideFrames = 24;

// The road of the interface in a window, drawn with OpenGL, on each widget set: every screen a
// person meets is saved as "<set>-NN-<what>.png" in the test's build directory, for a person to
// look at. The fixture sends every body slowly, so the loading panel is caught mid-way.
class ShellWindowTest : public AppShellScene, public ::testing::WithParamInterface<bool> {
protected:
    // The skip returns from SetUp and keeps the test body from running. A service that did not
    // start is a fatal failure here, so no test runs against a dead address.
    void SetUp() override {
        if (!engine::Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run to draw with OpenGL";
        ASSERT_TRUE(slow_.Started()) << slow_.Error();
    }
    bool Tablet() const { return GetParam(); }
    // A fatal assertion only returns from the function it sits in, so the callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Start() {
        ASSERT_NO_FATAL_FAILURE(StartFresh(Tablet(), false, slow_.BaseUrl()));
        ASSERT_TRUE(app_->HasWindow());
    }

    // The two frames let the last input reach the drawn picture. For the tablet set, "06-settings"
    // becomes "tablet-06-settings.png". A failed save marks the test as failed but returns only
    // from here, so the walk goes on to the later screens.
    void Shot(const std::string& name) {
        Frames(2);
        const std::string file = std::string(Tablet() ? "tablet-" : "phone-") + name + ".png";
        const std::filesystem::path path = std::filesystem::path(APP_TEST_OUTPUT_DIR) / file;
        std::string error;
        ASSERT_TRUE(app_->SaveScreenshot(path.string(), error)) << error;
        std::cout << "screenshot: " << path.string() << "\n";
    }
    // A missing button fails with its name and returns before the pointer is used; the calling
    // test still continues.
    void PressNamed(SceneObject& root, const std::string& name) {
        SceneObject* button = Named(root, name);
        ASSERT_NE(button, nullptr) << name;
        ClickOn(*button);
    }
    velmora::testing::ContentServiceProcess slow_{{"--bandwidth", kBytesPerSecond}};
};

TEST_P(ShellWindowTest, EveryScreenOfTheRoad) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(StepUntil([&] { return !TileNames().empty(); }, 20));

    Click(*home().userButton);
    Shot("01-sign-in-empty");
    FillSignIn(kAdaEmail, "not-her-password");
    ASSERT_TRUE(StepUntil([&] { return !login().loginMessage->text.empty(); }, 20));
    Shot("02-sign-in-refused");
    // The refused attempt's text is cleared so that the second attempt starts from empty fields.
    login().emailInput->SetText("");
    login().oTPInput->SetText("");
    FillSignIn(kAdaEmail, kAdaPassword);
    ASSERT_TRUE(StepUntil([&] { return state().UserId() == ids::kUserAda; }, 20));
    Shot("03-sign-in-success");
    // Two tiles tell Ada's list from the public one, which holds a single project.
    ASSERT_TRUE(StepUntil([&] { return Shown(UIManager::kHome) && TileNames().size() == 2 && ThumbnailsShown(); },
                          30));
    Shot("04-home-with-thumbnails");
    Click(*home().searchInput);
    Type("harb");
    Frame();
    Shot("05-home-search");

    PressNamed(*home().homeScreenPanel, "MenuButton");
    Frames(kSlideFrames);
    Shot("06-settings");
    PressNamed(*set().settingsScreen->settingsScreenPanel, "AboutButton");
    Frames(kSlideFrames);
    Shot("07-info");
    // The info panel lies over the settings panel, so they are closed in reverse order, each given
    // time to slide away before the next click.
    PressNamed(*set().infoScreen->infoScreenPanel, "BackButton");
    Frames(kSlideFrames);
    PressNamed(*set().settingsScreen->settingsScreenPanel, "CloseButton");
    Frames(kSlideFrames);

    // The office opens on its first space: the loading panel shows the archive arriving.
    Click(*Tile("Harbour Office"));
    // At 16000 bytes per second the 31 KB archive takes about two seconds, so the range from 0.2
    // to 0.8 is open for a little over one. The upper bound leaves room for the two frames Shot
    // steps before it saves.
    ASSERT_TRUE(StepUntil(
        [&] {
            const float value = set().downloadSlider->value();
            return Shown(UIManager::kLoading) && value > 0.2f && value < 0.8f;
        },
        20));
    Shot("08-loading-mid-way");
    ASSERT_TRUE(StepUntil([&] { return spaces().CurrentSpace() && !spaces().IsLoading() && !Shown(UIManager::kLoading); }, 30));
    Frames(30);
    Shot("09-space-in-orbit");
    Click(*set().flyOutButton);
    Frames(kSlideFrames);
    Shot("10-section-panel");
    Click(*set().closeProjectSectionButton);
    Frames(kSlideFrames);

    ClickOn(*hud().floorButtonParent->gameObject().GetChild(1));
    Frames(5);
    Shot("11-upper-floor");
    // The sofa used further on stands on the ground floor, so that floor has to be showing again.
    ClickOn(*hud().floorButtonParent->gameObject().GetChild(0));

    Click(*hud().freeLookButton);
    ASSERT_TRUE(StepUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 5));
    Frames(60);
    Shot("12-free-look");
    // The sofa's menu is reached by way of the dollhouse, which is hidden in free look, hence the
    // return to orbit first.
    Click(*hud().orbitButton);
    ASSERT_TRUE(StepUntil([&] { return rig().cameraMode == velmora::CameraMode::OrbitMode; }, 5));
    Frames(60);

    ASSERT_TRUE(BringUpTheSofasMenu());
    Shot("13-furniture-menu");
    velmora::MenuManager& menus = *set().menuManager;
    TapReplace();
    ASSERT_TRUE(StepUntil([&] { return menus.IsCatalogueMenuEnable(); }, 3));
    Frames(40);
    Shot("14-catalogue");
    menus.HideMenu();
    Click(*hud().orbitButton);
    Frames(60);

    Click(*hud().arButton);
    velmora::ARAnchorPlacementManager& anchoring = *velmora::ARAnchorPlacementManager::Instance();
    ASSERT_TRUE(anchoring.ArCamera);
    // The device held 1.4 m up, looking down at the floor 2 m ahead.
    anchoring.ArCamera->transform().SetPosition({0.0f, 1.4f, -2.0f});
    // A pitch of 35 degrees from 1.4 m up meets the floor 1.4 / tan(35°), about 2 m, ahead; from z
    // = -2 that is close to the session's origin.
    anchoring.ArCamera->transform().SetEulerAngles({35.0f, 0.0f, 0.0f});
    ASSERT_TRUE(FramesUntil([&] { return anchoring.isPlaneDetected; }, 240));
    Frames(30);
    Shot("15-ar-placement-with-hints");
    Click(*hud().anchorPlacementCloseButton);
    Frames(30);

    Click(*set().userButtonInProject);
    PressNamed(*hud().CurrentUserOptionPanel, "SignOutButton");
    Shot("16-sign-out-question");
    PressNamed(*hud().LogoutPanel, "ConfirmButton");
    // The tile count falling from two to one shows that the public list has replaced Ada's.
    ASSERT_TRUE(StepUntil([&] { return Shown(UIManager::kHome) && TileNames().size() == 1 && ThumbnailsShown(); },
                          30));
    Shot("17-signed-out-public-list");
}

// With the service stopped and the network up: a section never fetched is not cached, and a
// cold start has nothing to show.
TEST_P(ShellWindowTest, NotCachedAndNoInternet) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2; }, 20));
    ASSERT_TRUE(OpenOffice());
    // The space must finish loading before the service stops, or the cut would hit the office's
    // own download and not just the gallery.
    ASSERT_TRUE(StepUntil([&] { return !spaces().IsLoading() && !Shown(UIManager::kLoading); }, 30));
    slow_.Stop();
    // The override reports a working network, so what the app meets is a service that does not
    // answer, not a device that is offline.
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Click(*set().flyOutButton);
    Frames(kSlideFrames);
    Click(*SectionButton(ids::kOfficeGallery));
    ASSERT_TRUE(StepUntil([&] { return set().notCachedPanel->activeInHierarchy(); }, 15));
    Shot("18-not-cached");

    app_.reset();
    // A fresh data folder keeps the list and office cached by the first half out of reach; with
    // them the app would have something to show.
    storage_test::TempFolder coldStart;
    velmora::app::CommandLine options = Options(false);
    options.tablet = Tablet();
    options.dataDir = coldStart.path().string();
    // The address is that of the stopped service, so the app's requests find nobody there.
    StartApp(options, slow_.BaseUrl());
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(StepUntil([&] { return set().noInternetPanel->activeInHierarchy(); }, 15));
    Shot("19-no-internet");
}

// The parameter is the tablet flag, so each test runs twice, with names ending in "Phone" for
// false and "Tablet" for true.
INSTANTIATE_TEST_SUITE_P(WidgetSets, ShellWindowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace app_test
