/*
 * Drives the settings and about panels and the web sign-in button by clicking through a built
 * shell scene. The tests call Build before they touch any screen, then click buttons found by
 * object name and step enough frames for a slide to finish before they read positions or active
 * flags. The web sign-in test swaps the device's URL launcher for a script that leaves the address
 * in the fixture's folder, where the test polls for it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/InfoScreen.h"
#include "ui/home/SettingsScreen.h"
#include "ui/home/SlidingPanel.h"
#include "ui/signin/LoginScreen.h"

namespace shell_test {
namespace {

class Settings : public ShellScene {
protected:
    // Clicks the button named `name` under `panel`.
    void Press(const SceneObject& panel, const std::string& name) {
        // The loop does not stop at a match, so of several buttons with the same name the last one
        // is clicked.
        engine::Button* found = nullptr;
        for (engine::Button* button : panel.GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject().name() == name)
                found = button;
        }
        // A failure here leaves only Press: the test that called it runs on with nothing clicked.
        ASSERT_NE(found, nullptr) << name;
        Click(*found);
    }
    // kSeconds times 60 is the slide's length in frames at 60 a second. The cast drops a fraction
    // and the 4 extra frames make up for it: a kSeconds of 0.25 would give 15 + 4 = 19.
    void Slide() { Frames(static_cast<int>(velmora::SlidingPanel::kSeconds * 60) + 4); }
    static float X(const engine::Ref<SceneObject>& panel) { return panel->transform().localPosition().x; }
};

TEST_F(Settings, TheMenuSlidesTheSettingsInAndAboutShowsTheBuildsVersionAndDate) {
    Build();
    velmora::SettingsScreen& settings = *set().settingsScreen;
    velmora::InfoScreen& info = *set().infoScreen;
    // Read before the first click, because the last check compares with it. It must not be 0, the
    // x of a panel that is fully in, or the slide checks would prove nothing.
    const float restingX = X(settings.settingsScreenPanel);
    ASSERT_NE(restingX, 0.0f);

    Press(*set().homeScreen->homeScreenPanel, "MenuButton");
    Slide();
    EXPECT_TRUE(settings.settingsScreenPanel->activeInHierarchy());
    EXPECT_FLOAT_EQ(X(settings.settingsScreenPanel), 0.0f);

    Press(*settings.settingsScreenPanel, "AboutButton");
    Slide();
    EXPECT_TRUE(info.infoScreenPanel->activeInHierarchy());
    EXPECT_FLOAT_EQ(X(info.infoScreenPanel), 0.0f);
    const velmora::AppConfig& config = velmora::APIManager::Instance()->GetAppConfig();
    EXPECT_EQ(info.Version->text, config.BuildVersion());
    EXPECT_EQ(info.Date->text, config.Date());
    // The settings stay where they are under it.
    EXPECT_TRUE(settings.settingsScreenPanel->activeInHierarchy());

    Press(*info.infoScreenPanel, "BackButton");
    Slide();
    EXPECT_FALSE(info.infoScreenPanel->activeSelf());
    Press(*settings.settingsScreenPanel, "CloseButton");
    EXPECT_TRUE(settings.settingsScreenPanel->activeSelf());  // until the slide is over
    Slide();
    EXPECT_FALSE(settings.settingsScreenPanel->activeSelf());
    EXPECT_FLOAT_EQ(X(settings.settingsScreenPanel), restingX);
}

TEST_F(Settings, SigningInOnTheWebOpensTheDeviceSignInPage) {
    // A launcher that writes down the address it was given.
    const std::filesystem::path launcher = folder.path() / "launcher.sh";
    const std::filesystem::path opened = folder.path() / "opened";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the script is made executable and run. It prints its argument without a newline, so
    // the result can be compared with the page address directly.
    std::ofstream(launcher) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << "'\n";
    ::chmod(launcher.c_str(), 0700);
    engine::Device::SetUrlLauncher(launcher.string());
    Build();
    const std::string page = service.ApiUrl() + "/device/login";
    // A file that does not exist yet reads as an empty string, so polling can start before the
    // launcher has run.
    auto openedAddress = [&] {
        std::ifstream file(opened);
        return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    };
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"from the settings",
         [&] {
             set().homeScreen->OnHamburgerButtonClick();
             Slide();
             Press(*set().settingsScreen->settingsScreenPanel, "WebSignInButton");
         }},
        {"from the sign-in form",
         [&] {
             ui().GoToScreen(velmora::ScreenType::Login);
             Frame();
             Press(*set().loginScreen->loginPanel, "WebSignInButton");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would pass on the address the first one left behind.
        std::filesystem::remove(opened);
        c.open();
        ASSERT_TRUE(StepUntil([&] { return openedAddress() == page; }, 5)) << openedAddress();
    }
}

}  // namespace
}  // namespace shell_test
