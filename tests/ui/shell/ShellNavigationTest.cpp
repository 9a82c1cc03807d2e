/*
 * Checks how the UI manager switches its top panels, picks the widget set for the device and
 * answers hub events that hide the HUD or lead home. Build() makes the interface and chooses the
 * set from the device model, so the model has to be set before it. The tests are mostly tables or
 * loops over one built scene, and each pass puts the interface into a known state before it checks
 * anything.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/scene/Layers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/signin/LoginScreen.h"
#include "ui/style/UiBuilder.h"

namespace shell_test {
namespace {

using velmora::ScreenType;
using velmora::UIManager;

class ShellNavigation : public ShellScene {
protected:
    // Reads the panel's own active flag through the manager's list, which holds the panels of the
    // chosen set, phone or tablet.
    bool Shows(std::size_t panel) { return ui().allMobileScreens[panel]->activeSelf(); }
    velmora::LoginScreen& login() { return *set().loginScreen; }
};

TEST_F(ShellNavigation, GoToScreenShowsOneTopPanelAndSetsUpTheSignInPanel) {
    Build();
    // All flags default to false, so a row names only what should be visible and a row with just a
    // screen expects no top panel.
    struct Case {
        ScreenType screen;
        bool home = false, signIn = false, loading = false;
        bool form = false, logout = false;
    };
    const Case cases[] = {
        {.screen = ScreenType::Home, .home = true},
        {.screen = ScreenType::Login, .signIn = true, .form = true},
        // The sign-out confirmation stands on the sign-in panel with the form hidden.
        {.screen = ScreenType::Logout, .signIn = true, .logout = true},
        {.screen = ScreenType::Loading, .loading = true},
        {.screen = ScreenType::None},
        {.screen = ScreenType::Image},
        {.screen = ScreenType::Video},
        {.screen = ScreenType::Space},
        {.screen = ScreenType::Contact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        // Each row starts from the home panel with text left in the form, so neither the panels
        // nor the cleared fields can be left over from the row before.
        ui().GoToScreen(ScreenType::Home);
        login().emailInput->SetText("left over");
        login().loginMessage->text = "old message";
        ui().GoToScreen(c.screen);
        EXPECT_EQ(Shows(UIManager::kHome), c.home);
        EXPECT_EQ(Shows(UIManager::kLogin), c.signIn);
        EXPECT_EQ(Shows(UIManager::kLoading), c.loading);
        // The form and the sign-out confirmation share the sign-in panel, so they are compared
        // only when that panel is up.
        if (c.signIn) {
            EXPECT_EQ(login().loginPanel->activeSelf(), c.form);
            EXPECT_EQ(login().LogoutPanel->activeSelf(), c.logout);
        }
        if (c.screen == ScreenType::Login || c.screen == ScreenType::Loading) {
            EXPECT_EQ(login().emailInput->text(), "");
            EXPECT_EQ(login().loginMessage->text, "");
        }
    }
}

TEST_F(ShellNavigation, TheDeviceTypeChoosesTheWidgetSet) {
    struct Case {
        const char* model;
        bool tablet;
    };
    // The last two rows show that the match is exact about case: iPad8,1 is a tablet, but ipad
    // falls back to the phone set.
    for (const Case c : {Case{"Pixel 7", false}, Case{velmora::app::kTabletModel, true}, Case{"iPad8,1", true},
                         Case{"ipad", false}}) {
        SCOPED_TRACE(c.model);
        engine::Device::SetModel(c.model);
        Build();
        velmora::PlatformUI* current = ui().CurrentPlatformUI();
        EXPECT_EQ(current, c.tablet ? ui().ipadUI.Get() : ui().mobileUI.Get());
        // Exactly one set is active, so the other cannot draw or take clicks.
        EXPECT_EQ(ui().ipadUI->gameObject().activeSelf(), c.tablet);
        EXPECT_EQ(ui().mobileUI->gameObject().activeSelf(), !c.tablet);
        // The top panels are the chosen set's.
        EXPECT_EQ(ui().allMobileScreens[UIManager::kHome].Get(), current->homeScreen->homeScreenPanel.Get());
        EXPECT_EQ(ui().allMobileScreens[UIManager::kLogin].Get(), current->loginScreen->loginMainPanel.Get());
        EXPECT_EQ(ui().allMobileScreens[UIManager::kLoading].Get(), current->loadingScreen->loadingPanel.Get());
        TearDown();
        // The scene is torn down and set up by hand so that the next model gets a fresh Build().
        // After the last pass this also leaves a scene for the framework's own TearDown.
        SetUp();
    }
}

TEST_F(ShellNavigation, OnlyHitsOnTheUILayerCountAsOverTheInterface) {
    Build();
    // A canvas of its own, with the widget sets out of the way: an element on the "UI" layer on
    // the left, one on the default layer on the right, and in the middle a default-layer element
    // in front of a "UI" one.
    ui().ipadUI->gameObject().SetActive(false);
    ui().mobileUI->gameObject().SetActive(false);
    const int uiLayer = engine::Layers::NameToLayer("UI");
    SceneObject& canvas = scene().CreateObject("ProbeCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::GraphicRaycaster>();
    // Places a 100 by 100 square at the given left edge and fills it, which gives the raycaster a
    // graphic to hit.
    auto area = [&](const char* name, float left, int layer) {
        engine::RectTransform& rect = velmora::UiBuilder::Place(canvas, name, left, 0, 100, 100);
        rect.gameObject().SetLayer(layer);
        velmora::UiBuilder::Solid(rect, {1, 1, 1, 1});
    };
    area("OnUI", 0, uiLayer);
    area("OffUI", 300, 0);
    area("BehindOnUI", 150, uiLayer);
    // Added after BehindOnUI at the same place, so this one lies in front.
    area("FrontOffUI", 150, 0);
    Frame();
    struct Case {
        float x;
        bool over;
    };
    // The squares span 0 to 100, 300 to 400 and 150 to 250. At 200 the front hit is off the UI
    // layer but the one behind is on it, and the result is still true, so the search does not stop
    // at the first hit. At 600 nothing is hit.
    for (const Case c : {Case{50, true}, Case{350, false}, Case{200, true}, Case{600, false}}) {
        SCOPED_TRACE(c.x);
        // Mouse y counts up from the bottom edge, so the phone height less 50 is halfway down the
        // squares at the top.
        engine::Input::FeedMouseMove({c.x, static_cast<float>(kPhoneHeight) - 50});
        Frame();
        EXPECT_EQ(UIManager::IsPointOverUIObject(), c.over);
    }
}

TEST_F(ShellNavigation, AnchorPlacementHidesTheHudUntilPlacedOrStopped) {
    Build();
    // Both endings run in one scene, so the second pass also shows that placement can start again
    // after the first.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "placed");
        hub().OnStartAnchorPlacementInvoke();
        EXPECT_FALSE(set().mainPanel->activeSelf());
        if (stopped)
            hub().OnStopAnchorPlacementInvoke();
        else
            hub().OnAnchorPlacedInvoke();
        EXPECT_TRUE(set().mainPanel->activeSelf());
    }
}

TEST_F(ShellNavigation, GoingHomeAlwaysEndsOnTheHomePanel) {
    Build();
    for (const ScreenType from : {ScreenType::Login, ScreenType::Logout, ScreenType::Loading}) {
        ui().GoToScreen(from);
        // Raised as a hub event and not through GoToScreen, so the test covers the manager's own
        // reaction to going home from each of the other top panels.
        hub().OnVelmoraHomeInvoke();
        EXPECT_TRUE(Shows(UIManager::kHome));
        EXPECT_FALSE(Shows(UIManager::kLogin));
        EXPECT_FALSE(Shows(UIManager::kLoading));
    }
}

}  // namespace
}  // namespace shell_test
