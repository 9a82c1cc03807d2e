/*
 * Guards the two widget sets, phone and tablet, against gaps and against layouts that run off the
 * window. The first test turns the fields of a PlatformUI into name and filled pairs and expects
 * no unfilled names in either set. The second builds the shell, resizes the window and measures
 * the drawn widgets of the home and sign-in panels. A new fixture is opened for each size, so one
 * layout cannot carry over into the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"
#include "ui/signin/LoginScreen.h"

namespace shell_test {
namespace {

class WidgetSets : public ShellScene {};

// The names of the fields of a set that hold nothing.

std::vector<std::string> Empty(const std::vector<std::pair<const char*, bool>>& fields) {
    std::vector<std::string> empty;
    for (const auto& [name, filled] : fields) {
        if (!filled)
            empty.emplace_back(name);
    }
    return empty;
}

// The # turns the field's name into text, so a failure lists the missing fields by name. The cast
// is needed because the pair is built inside braces, where a handle would not become a bool by
// itself.
#define VELMORA_FIELD(set, name) {#name, static_cast<bool>((set).name)}
// A prefab field is a struct that exists even when unset, so its build member is what tells
// whether it was filled.
#define VELMORA_PREFAB(set, name) {#name, static_cast<bool>((set).name.build)}

// The list is kept by hand: a field added to PlatformUI goes unchecked until it is named here.
// Prefabs need the other macro.
std::vector<std::string> EmptyFields(const velmora::PlatformUI& s) {
    return Empty({
        VELMORA_FIELD(s, homeScreen), VELMORA_FIELD(s, loginScreen), VELMORA_FIELD(s, loadingScreen),
        VELMORA_FIELD(s, projectScreen), VELMORA_FIELD(s, projectSectionScreen), VELMORA_FIELD(s, settingsScreen),
        VELMORA_FIELD(s, infoScreen), VELMORA_FIELD(s, regionalServerScreen), VELMORA_FIELD(s, audioChannelScreen),
        VELMORA_FIELD(s, galleryManager), VELMORA_FIELD(s, menuManager), VELMORA_FIELD(s, coachMarksController),
        VELMORA_FIELD(s, privateSession), VELMORA_FIELD(s, tourAnnotationScreen), VELMORA_FIELD(s, coachMarkTutorial),
        VELMORA_FIELD(s, mainPanel), VELMORA_FIELD(s, sideMenuPanel), VELMORA_FIELD(s, sideMenuPanelLeft),
        VELMORA_FIELD(s, sideMenuPanelRight), VELMORA_FIELD(s, notCachedPanel), VELMORA_FIELD(s, noInternetPanel),
        VELMORA_FIELD(s, userRoleSelector), VELMORA_PREFAB(s, projectSectionButtonPrefab),
        VELMORA_FIELD(s, projectSectionButtonRoot), VELMORA_FIELD(s, projectSectionPanel),
        VELMORA_FIELD(s, galleryController), VELMORA_FIELD(s, galleryFullScreenPanel), VELMORA_FIELD(s, galleryZoom),
        VELMORA_FIELD(s, panoImageController), VELMORA_FIELD(s, panoZoom), VELMORA_PREFAB(s, videoButtonPrefab),
        VELMORA_FIELD(s, videoAndContactPanel), VELMORA_FIELD(s, videoButtonRoot), VELMORA_PREFAB(s, contactUIPrefab),
        VELMORA_FIELD(s, contactUIRoot), VELMORA_PREFAB(s, spaceControllerPrefab), VELMORA_FIELD(s, spacePanel),
        VELMORA_FIELD(s, spaceButtonRoot), VELMORA_FIELD(s, video360Root), VELMORA_FIELD(s, UsersInsideProjectCount),
        VELMORA_FIELD(s, downloadSlider), VELMORA_FIELD(s, cancelDownloadButton), VELMORA_FIELD(s, closeDownloadButton),
        VELMORA_FIELD(s, loadingScreenProjectLogo), VELMORA_FIELD(s, micButton), VELMORA_FIELD(s, arModeButton),
        VELMORA_FIELD(s, arFreecamButton), VELMORA_FIELD(s, flyOutButton), VELMORA_FIELD(s, closeProjectSectionButton),
        VELMORA_FIELD(s, resetAnchorButton), VELMORA_FIELD(s, resetModelButton), VELMORA_FIELD(s, annotationCloseButton),
        VELMORA_FIELD(s, collectionButton), VELMORA_FIELD(s, loginButton), VELMORA_FIELD(s, userButtonInHomeScreen),
        VELMORA_FIELD(s, userButtonInProject), VELMORA_FIELD(s, startTrainingButton),
        VELMORA_FIELD(s, noInternetCloseButton), VELMORA_FIELD(s, startPrivateSessionButton),
        VELMORA_FIELD(s, projectSectionTitle), VELMORA_FIELD(s, projectName),
    });
}

TEST_F(WidgetSets, EveryFieldIsFilledInBothSets) {
    Build();
    // Comparing against an empty list, rather than testing for emptiness, makes the failure
    // message print the names left over.
    EXPECT_EQ(EmptyFields(*ui().mobileUI), std::vector<std::string>{});
    EXPECT_EQ(EmptyFields(*ui().ipadUI), std::vector<std::string>{});
    // The gallery of a set is one object, whichever field reaches it.
    for (const velmora::PlatformUI* s : {ui().mobileUI.Get(), ui().ipadUI.Get()})
        EXPECT_EQ(s->galleryManager.Get(), s->galleryController.Get());
}

// The drawn widgets of the shell's own panels, each inside the window.
void ExpectOnScreen(const engine::SceneObject& panel, int width, int height) {
    // Walks the graphics below the panel and compares their corners with the window's size, taking
    // world units as pixels. Corner 0 is checked against the lower limits and corner 2 against the
    // upper ones.
    for (const engine::Graphic* graphic : panel.GetComponentsInChildren<engine::Graphic>()) {
        // Graphics that are not drawn cannot be off screen. Those under a RectMask2D are clipped
        // by it, so scrolled content may reach past the window without being seen there.
        if (!graphic->isActiveAndEnabled() || graphic->gameObject().GetComponentInParent<engine::RectMask2D>())
            continue;
        const auto corners = graphic->rectTransform().GetWorldCorners();
        SCOPED_TRACE(graphic->gameObject().name());
        // Half a pixel of slack absorbs rounding: in a window 540 wide, x may run from -0.5 to
        // 540.5.
        EXPECT_GE(corners[0].x, -0.5f);
        EXPECT_GE(corners[0].y, -0.5f);
        EXPECT_LE(corners[2].x, static_cast<float>(width) + 0.5f);
        EXPECT_LE(corners[2].y, static_cast<float>(height) + 0.5f);
    }
}

TEST_F(WidgetSets, AResizedWindowKeepsTheHomeAndSignInPanelsOnScreen) {
    struct Case {
        bool tablet;
        int width, height;
    };
    // The phone sizes are upright and the tablet sizes lie on their side. Both include sizes
    // smaller and larger than the first of their kind.
    for (const Case c : {Case{false, 540, 960}, Case{false, 360, 640}, Case{false, 720, 1280}, Case{true, 1280, 800},
                         Case{true, 1024, 600}, Case{true, 1920, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Must come before Build, so that the shell is built for a tablet. The phone rows rely on
        // the fresh fixture having no tablet model set.
        if (c.tablet)
            engine::Device::SetModel(velmora::app::kTabletModel);
        Build();
        // Resizing after Build is the point of the test: the finished layout has to adapt, and the
        // two frames give it time to do so before it is measured.
        engine::Device::SetScreenSize(c.width, c.height);
        Frames(2);
        ExpectOnScreen(*set().homeScreen->homeScreenPanel, c.width, c.height);
        // The sign-in panel is measured after it is opened, because inactive graphics are skipped
        // and a hidden panel would pass without being checked.
        ui().GoToScreen(velmora::ScreenType::Login);
        Frames(2);
        ExpectOnScreen(*set().loginScreen->loginMainPanel, c.width, c.height);
        // Drops the shell of this size, the changed screen and the device model before the next
        // case.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace shell_test
