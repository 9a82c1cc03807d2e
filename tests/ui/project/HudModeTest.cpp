/*
 * Drives the project HUD with hub events and button clicks, then reads back which buttons and
 * panels show. For the mode table, Run plays one ModeRow (settings, project load, space load, mode
 * event), Read gathers the visible buttons into a ModeButtons and Expect compares them field by
 * field. The scene lives through a whole test, so loops that load a project for each row unload
 * the last one first. The `events` list holds the names of the raised mode events and is cleared
 * just before the steps under test.
 */
#include <functional>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/ui/support/ProjectViewScene.h"
#include "ui/project/ButtonIcon.h"
#include "ui/project/ProjectSectionButtonController.h"

namespace project_view_test {
namespace {

// A 2 x 2 white texture, four bytes a pixel. Every call makes a new one, so comparing pointers
// tells one plan from another even though their pixels are equal.
engine::TexturePtr Plan() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 2;
    texture->height = 2;
    texture->pixels.assign(16, 255);
    return texture;
}

// What the HUD shows after a row's steps.
struct ModeButtons {
    bool orbit = false;
    bool freeLook = false;
    bool ar = false;
    bool arIconOff = false;  // the AR button shows arOffSprite
    bool joystick = false;
};

// The defaults describe the plain case: AR supported, both models present, joystick off, space
// loaded, no mode event. A row names only what differs, and a button it leaves out of `expected`
// must be hidden.
struct ModeRow {
    const char* name;
    bool arSupported = true;
    bool dollhouseDisabled = false;
    bool realscaleDisabled = false;
    bool joystickEnabled = false;
    bool loadSpace = true;
    std::function<void(velmora::EventManager&)> then = {};  // the mode event, after the space loaded
    ModeButtons expected = {};
};

class HudModes : public ProjectViewScene {
protected:
    ModeButtons Read() {
        velmora::ProjectScreen& screen = hud();
        // The icon is a child image of the button, so the sprite is looked up there and not on the
        // button itself.
        const auto* icon = screen.arButton->gameObject().Find(velmora::kButtonIconChild)->GetComponent<engine::Image>();
        return {Shows(screen.orbitButton), Shows(screen.freeLookButton), Shows(screen.arButton),
                icon->sprite == screen.arOffSprite, Shows(screen.joystickController)};
    }
    void Run(const ModeRow& row) {
        // The two sprites must be different objects, since Read tells the AR button's state by
        // comparing the icon with arOffSprite.
        hud().arOnSprite = engine::Sprite::Create(Plan());
        hud().arOffSprite = engine::Sprite::Create(Plan());
        // Support and joystick are set before the events, because the HUD chooses its buttons
        // while it handles them.
        anchors().isARSupported = row.arSupported;
        state().SetJoystickEnabled(row.joystickEnabled);
        hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
        if (row.loadSpace)
            hub().OnSpaceLoadCompleteInvoke(Space("Office", row.dollhouseDisabled, row.realscaleDisabled));
        // An empty function means the row stops at the freshly loaded space, before any mode was
        // entered.
        if (row.then)
            row.then(hub());
        Frame();
    }
};

void Expect(const ModeButtons& actual, const ModeButtons& expected) {
    EXPECT_EQ(actual.orbit, expected.orbit) << "orbit";
    EXPECT_EQ(actual.freeLook, expected.freeLook) << "free look";
    EXPECT_EQ(actual.ar, expected.ar) << "AR";
    EXPECT_EQ(actual.arIconOff, expected.arIconOff) << "AR icon";
    EXPECT_EQ(actual.joystick, expected.joystick) << "joystick";
}

const auto kOrbit = [](velmora::EventManager& hub) { hub.OnOrbitModeInvoke(); };
const auto kFreeLook = [](velmora::EventManager& hub) { hub.OnFreeLookModeInvoke(); };
const auto kAR = [](velmora::EventManager& hub) { hub.OnARModeInvoke(); };

TEST_F(HudModes, TheModeButtonsFollowTheModeTable) {
    // Orbit and free look hide their own button; AR keeps its button, with the off icon, as the
    // way out and hides the other two. A flag then removes what the space lacks: free look hides
    // its own button, and without a dollhouse orbit goes too, which leaves AR alone.
    const ModeRow rows[] = {
        {.name = "space loaded", .expected = {.orbit = true, .freeLook = true, .ar = true}},
        {.name = "orbit", .then = kOrbit, .expected = {.freeLook = true, .ar = true}},
        {.name = "free look, joystick on",
         .joystickEnabled = true,
         .then = kFreeLook,
         .expected = {.orbit = true, .ar = true, .joystick = true}},
        {.name = "free look, joystick off", .then = kFreeLook, .expected = {.orbit = true, .ar = true}},
        {.name = "AR", .then = kAR, .expected = {.ar = true, .arIconOff = true}},
        {.name = "orbit without AR support", .arSupported = false, .then = kOrbit, .expected = {.freeLook = true}},
        {.name = "free look without AR support", .arSupported = false, .then = kFreeLook, .expected = {.orbit = true}},
        {.name = "loaded without a dollhouse", .dollhouseDisabled = true, .expected = {.freeLook = true, .ar = true}},
        {.name = "free look without a dollhouse", .dollhouseDisabled = true, .then = kFreeLook, .expected = {.ar = true}},
        {.name = "orbit without a real-scale model", .realscaleDisabled = true, .then = kOrbit, .expected = {.ar = true}},
        // Without a space the rules that read a space flag leave their buttons as Reset left them.
        {.name = "orbit with no space", .loadSpace = false, .then = kOrbit, .expected = {.ar = true}},
        {.name = "free look with no space", .loadSpace = false, .then = kFreeLook, .expected = {.ar = true}},
    };
    for (const ModeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Takes the HUD back to its reset state, so that a button left showing by the row before
        // cannot satisfy this one.
        hub().OnProjectUnloadedInvoke();
        Run(row);
        Expect(Read(), row.expected);
    }
}

TEST_F(HudModes, TheARButtonEntersAndLeavesARBackToTheModeTheSpaceHas) {
    anchors().isARSupported = true;
    for (const bool dollhouseDisabled : {false, true}) {
        SCOPED_TRACE(dollhouseDisabled ? "no dollhouse" : "dollhouse");
        hub().OnProjectUnloadedInvoke();
        hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
        hub().OnSpaceLoadCompleteInvoke(Space("Office", dollhouseDisabled));
        Frame();
        // Loading may raise events of its own; from here on the list holds what the two presses
        // raise.
        events.clear();
        Click(*hud().arButton);
        Click(*hud().arButton);
        // The second press leaves AR for orbit when the space has a dollhouse. Without one there
        // is nothing to orbit, and free look takes its place.
        const std::vector<std::string> expected = {"OnARMode", dollhouseDisabled ? "OnFreeLookMode" : "OnOrbitMode"};
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(state().IsARMode());
    }
}

TEST_F(HudModes, OrbitAndFreeLookPressesRaiseTheirModes) {
    anchors().isARSupported = true;
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    hub().OnSpaceLoadCompleteInvoke(Space("Office"));
    // Orbit is entered first because it is the mode in which the free look button shows.
    hub().OnOrbitModeInvoke();
    Frame();
    // Set to true beforehand, so the check below proves that the press clears it.
    cameras().isDoubleTapEnabled = true;
    events.clear();
    Click(*hud().freeLookButton);
    EXPECT_FALSE(cameras().isDoubleTapEnabled);  // free look by the button flies nowhere back
    Click(*hud().orbitButton);
    EXPECT_EQ(events, (std::vector<std::string>{"OnFreeLookMode", "OnOrbitMode"}));
}

TEST_F(HudModes, TheJoystickShowsOnlyInFreeLook) {
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    for (const auto& [mode, shown] : {std::pair{velmora::CameraMode::OrbitMode, false},
                                      std::pair{velmora::CameraMode::FreeLookMode, true},
                                      std::pair{velmora::CameraMode::ARMode, false}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The camera mode is written directly, without a mode event, so the joystick's visibility
        // can come only from the handling of OnJoyStickInvoke. A touch must hide it whatever the
        // mode.
        cameras().cameraMode = mode;
        hub().OnJoyStickInvoke();
        EXPECT_EQ(Shows(hud().joystickController), shown);
        hub().OnTouchInvoke();
        EXPECT_FALSE(Shows(hud().joystickController));
    }
}

TEST_F(HudModes, UnloadingALoadedProjectRaisesOrbitOnceAndHidesTheHud) {
    anchors().isARSupported = true;
    hub().OnProjectUnloadedInvoke();  // nothing loaded: nothing raised
    EXPECT_TRUE(events.empty());
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    hub().OnSpaceLoadCompleteInvoke(Space("Office"));
    // Leaving from free look makes the return to orbit a real change of mode, and the list must
    // then hold that event exactly once.
    hub().OnFreeLookModeInvoke();
    EXPECT_TRUE(Shows(hud().projectScreenHUD));
    events.clear();
    hub().OnProjectUnloadedInvoke();
    EXPECT_EQ(events, std::vector<std::string>{"OnOrbitMode"});
    EXPECT_FALSE(Shows(hud().projectScreenHUD));
    EXPECT_FALSE(Shows(hud().projectPanel));
    // An empty ModeButtons expects all of the mode buttons hidden, the joystick included.
    Expect(Read(), {});
    EXPECT_FALSE(hud().currentSpace.has_value());
}

TEST_F(HudModes, TheHeaderNamesTheProjectAfterASpaceWasLeft) {
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    hub().OnSpaceLoadCompleteInvoke(Space("Ground floor office"));
    EXPECT_EQ(hud().header->text, "Ground floor office");
    // The header carried the space's name until now. With the next project loaded but no space
    // yet, it must show the project's name and not keep the old text.
    hub().OnProjectUnloadedInvoke();
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Riverside Clinic"));
    EXPECT_EQ(hud().header->text, "Riverside Clinic");
}

TEST_F(HudModes, TheCollectionButtonOfASpaceSectionNeedsTwoTiles) {
    velmora::ProjectSection spaces;
    spaces.ProjectID = 1;
    spaces.ProjectSectionID = 11;
    spaces.SectionID = static_cast<int>(velmora::ProjectSectionType::Space);
    panel().InstantiateProjectSectionButtons({spaces});
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    for (const auto& [tiles, shown] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, true}}) {
        SCOPED_TRACE(tiles);
        velmora::SpaceData data;
        // Default-made records are enough, as the number of tiles decides: one hides the
        // collection button, two or more show it.
        data.assetdata.resize(static_cast<std::size_t>(tiles));
        panel().InstantiateSpaceButtons(data);
        EXPECT_EQ(Shows(hud().collectionButton), shown);
    }
}

TEST_F(HudModes, TurningTheDeviceFaceUpKeepsTheUserListPanel) {
    // The order of the rows matters. Face up and face down have no side of their own and must keep
    // the panel of the row before: face up follows landscape, face down follows portrait.
    for (const auto& [orientation, landscape] :
         {std::pair{engine::DeviceOrientation::LandscapeLeft, true}, std::pair{engine::DeviceOrientation::FaceUp, true},
          std::pair{engine::DeviceOrientation::Portrait, false},
          std::pair{engine::DeviceOrientation::FaceDown, false}}) {
        SCOPED_TRACE(static_cast<int>(orientation));
        engine::Device::SetOrientation(orientation);
        // The HUD notices the new orientation during a frame, not when it is set.
        Frame();
        EXPECT_EQ(hud().CurrentUserListPanel == hud().UserListLandscapePanel, landscape);
    }
}

// ---- Anchor placement ----

TEST_F(HudModes, TheAnchorPlacementsCloseStopsItShowsTheHudAndLeavesAR) {
    anchors().isARSupported = true;
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    hub().OnSpaceLoadCompleteInvoke(Space("Office"));
    // AR is entered first, so that closing the placement has a mode to leave. The space has a
    // dollhouse, hence the return to orbit.
    Click(*hud().arButton);
    hub().OnStartAnchorPlacementInvoke();
    Frame();
    ASSERT_FALSE(Shows(set().mainPanel));  // the whole HUD is hidden while the anchor is placed
    ASSERT_TRUE(Shows(hud().anchorPlacementCloseButton));
    events.clear();
    Click(*hud().anchorPlacementCloseButton);
    // The order counts as well: the placement is stopped before the mode changes.
    EXPECT_EQ(events, (std::vector<std::string>{"OnStopAnchorPlacement", "OnOrbitMode"}));
    EXPECT_TRUE(Shows(set().mainPanel));
    EXPECT_FALSE(state().IsARMode());
    EXPECT_FALSE(Shows(hud().anchorPlacementCloseButton));
}

TEST_F(HudModes, PlacingTheAnchorHidesThePlacementsClose) {
    // No project is loaded and AR was not entered, so the close button must follow the placement
    // events alone.
    hub().OnStartAnchorPlacementInvoke();
    EXPECT_TRUE(Shows(hud().anchorPlacementCloseButton));
    hub().OnAnchorPlacedInvoke();
    EXPECT_FALSE(Shows(hud().anchorPlacementCloseButton));
    EXPECT_TRUE(Shows(set().mainPanel));
}

// ---- Floor buttons ----

TEST_F(HudModes, AFloorButtonShowsTheFloorsTextureAndSwitchesWithout) {
    // Each row after the first breaks the chain from renderer to material to texture one link
    // earlier. A button must still be made for every floor, only without a picture.
    struct FloorRow {
        const char* name;
        bool renderer;
        bool material;
        bool texture;
    };
    const FloorRow rows[] = {
        {"textured floor", true, true, true},
        {"material without texture", true, true, false},
        {"renderer without material", true, false, false},
        {"no renderer", false, false, false},
    };
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    int made = 0;
    for (const FloorRow& row : rows) {
        SCOPED_TRACE(row.name);
        SceneObject& level = scene().CreateObject(std::string("Floor#") + std::to_string(made + 1));
        engine::TexturePtr plan = Plan();
        if (row.renderer) {
            auto& renderer = level.AddComponent<engine::MeshRenderer>();
            if (row.material) {
                auto material = std::make_shared<engine::Material>();
                if (row.texture)
                    material->SetTexture("_MainTex", plan);
                renderer.materials.push_back(material);
            }
        }
        // Floors are numbered from 1, matching the "Floor#1" name given to the level above.
        auto floor = std::make_shared<velmora::DollhouseFloor>(made + 1, &level, nullptr, nullptr, nullptr);
        hud().InstantiateFloorButtons(floor, level);
        ++made;
        ASSERT_TRUE(floor->ButtonReference);
        // The floor's picture is the button's second child.
        const auto* picture = floor->ButtonReference->GetChild(1)->GetComponent<engine::Image>();
        if (row.texture) {
            ASSERT_TRUE(picture->sprite);
            // The sprite must use the floor's own texture object; an equal copy would not pass.
            EXPECT_EQ(picture->sprite->texture, plan);
        } else {
            EXPECT_FALSE(picture->sprite);
        }
    }
    // The panel shows because four floor buttons exist. After DestroyFloorButtons the same request
    // must leave it hidden.
    hud().ToggleFloorPanel(true);
    EXPECT_TRUE(Shows(hud().floorPanel));
    hud().DestroyFloorButtons();
    hud().ToggleFloorPanel(true);  // the buttons wait for the frame's end, yet count no more
    EXPECT_FALSE(Shows(hud().floorPanel));
}

}  // namespace
}  // namespace project_view_test
