/*
 * Presses the world-space menus with a simulated mouse and checks which presses act on a menu,
 * which close it and which go through to what lies below. The constructor builds a space with one
 * chair, switches to free look and puts a physics raycaster on the live camera, so that a press
 * can hit furniture. Most tests tap the chair to open its menu, project a widget's centre to the
 * screen and tap there. The last one taps hints laid over a plain button.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"
#include "tests/ui/menus/MenusTestScene.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/menus/MenuStand.h"

namespace velmora::test {
namespace {

// The chair of space 12 in free look, pressed with the mouse through the live camera's physics
// raycast; the world-space menus are pressed at the screen points where they are drawn.
class ClickAwayTest : public MenusTestScene {
protected:
    ClickAwayTest() {
        NewSpace(12, 0.02f);
        Node(*dollhouseModel, "Chair$Interactable#1");
        chair = &Node(*realscaleModel, "Chair$Interactable#1@Chairs", {1, 0, 2});
        // Comes after the nodes are added, so the chair is already in both models when the space
        // is announced.
        Announce();
        hub->OnFreeLookModeInvoke();
        Frame();
        // Read only after a frame in free look, since the mode can change which camera is live,
        // and the raycaster has to sit on that one.
        camera = rig->currentActiveCamera.Get();
        camera->gameObject().AddComponent<engine::PhysicsRaycaster>();
        Frame();
    }

    Vector2 ScreenCentreOf(SceneObject& element) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even when the menu
        // is turned in space.
        const auto corners = engine::RectTransform::Of(element).GetWorldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const Vector3 screen = camera->WorldToScreenPoint(centre);
        return {screen.x, screen.y};
    }
    void Tap(const Vector2& at) {
        Press(at);
        Release();
    }
    // Opens the chair's interaction menu as a tap on the chair does.
    void OpenMenu() {
        // The chair's position is projected afresh for each tap, so the tap still meets the chair
        // if the view has moved.
        Tap(ScreenPointOf(chair->transform().position()));
        ASSERT_TRUE(menus->IsInteractionMenuEnable()) << "the tap on the chair opened no menu";
        Frame();
    }

    SceneObject* chair = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(ClickAwayTest, TheTapThatOpensAMenuLeavesItOpenAndTheMenuStandsInView) {
    OpenMenu();
    const Vector2 at = ScreenCentreOf(*menus->InteractionMenu);
    // The screen is 800 by 600, so these four bounds put the menu's centre in view.
    EXPECT_GT(at.x, 0.0f);
    EXPECT_LT(at.x, 800.0f);
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.y, 600.0f);
}

TEST_F(ClickAwayTest, APressOnTheMenuKeepsItOpenAndAPressElsewhereClosesIt) {
    OpenMenu();
    // The card's face between its buttons: part of the menu, no button.
    SceneObject& face = *menus->InteractionMenu->GetChild(0);
    const auto corners = engine::RectTransform::Of(face).GetWorldCorners();
    // Goes 0.5 % of the width in from the left edge and half of the height up. On a face 400 wide
    // that is 2 units in, clear of the buttons.
    const Vector3 nearLeftEdge =
        corners[0] + (corners[3] - corners[0]) * 0.005f + (corners[1] - corners[0]) * 0.5f;
    const Vector3 screen = camera->WorldToScreenPoint(nearLeftEdge);
    Tap({screen.x, screen.y});
    EXPECT_TRUE(menus->IsInteractionMenuEnable());

    // A point near a corner of the 800 by 600 screen, away from the menu.
    Tap({20, 580});
    EXPECT_FALSE(menus->IsInteractionMenuEnable());
}

TEST_F(ClickAwayTest, AMenuButtonPressedWithTheMouseActsOnTheInteractable) {
    OpenMenu();
    SceneObject& move = Handler(ButtonFunctionality::MOVE_FUNCTION).gameObject();
    Tap(ScreenCentreOf(move));
    // Both effects are checked, because the button could show itself as selected without the chair
    // becoming draggable.
    EXPECT_TRUE(chair->GetComponent<FurnitureDraggable>()->IsEnabled());
    EXPECT_TRUE(Handler(ButtonFunctionality::MOVE_FUNCTION).selectedStatus);
}

TEST_F(ClickAwayTest, APressElsewhereAlsoCancelsACatalogueWaitingToOpen) {
    AddEntries("Floor", 2, 100);
    FillCatalogue();
    loader->currentProject.data.objects = objects;
    OpenMenu();
    Tap(ScreenCentreOf(Handler(ButtonFunctionality::REPLACE_OBJECT).gameObject()));
    Tap({20, 580});
    // The same wait has the catalogue open in the next test, where no press comes in between. Here
    // it must still be closed after that time, so the press cancelled the opening and did not just
    // come before it.
    Seconds(0.6f);
    EXPECT_FALSE(menus->IsCatalogueMenuEnable());
}

TEST_F(ClickAwayTest, TheReplaceButtonOpensTheCatalogueInFrontOfTheCamera) {
    AddEntries("Floor", 2, 100);
    FillCatalogue();
    loader->currentProject.data.objects = objects;
    OpenMenu();
    Tap(ScreenCentreOf(Handler(ButtonFunctionality::REPLACE_OBJECT).gameObject()));
    Seconds(0.6f);
    ASSERT_TRUE(menus->IsCatalogueMenuEnable());
    const Vector2 at = ScreenCentreOf(*menus->CatalogMenu);
    // 400 is the middle of the 800-wide screen, so a centre from 350 to 450 passes.
    EXPECT_NEAR(at.x, 400.0f, 50.0f);
    // A press on an item's name works on the catalogue, not through it.
    Tap(ScreenCentreOf(ItemButtons()[1]->nameLabel->gameObject()));
    EXPECT_FALSE(menus->IsCatalogueMenuEnable());
}

TEST_F(ClickAwayTest, AHintLetsAPressThroughToTheControlBelowUnlessItIsTheFreeLookHint) {
    SceneObject& below = engine::RectTransform::Create(*canvasObject, "Below", {800, 600}).gameObject();
    // The first sibling is drawn first and so lies beneath the canvas's other children. It is as
    // large as the screen, so a press that a hint lets through lands on it and is counted.
    below.SetAsFirstSibling();
    below.AddComponent<engine::Image>();
    int clicks = 0;
    below.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    CoachMarksController& marks = *set->coachMarksController;
    const auto screenOf = [&](CoachMarkType type) -> SceneObject& {
        for (const CoachMark& mark : marks.coachMarkList) {
            if (mark.coachMarkType == type)
                return *mark.coachMarkScreen;
        }
        // The lambda returns a reference and has no null to give back. GoogleTest reports the
        // exception as a failure of this test.
        throw std::runtime_error("no such hint");
    };
    // The corners serve as screen points directly here, without the camera projection that
    // ScreenCentreOf needs for menus standing in the world.
    const auto centreOf = [](SceneObject& screen) {
        const auto corners = engine::RectTransform::Of(screen).GetWorldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return Vector2(centre.x, centre.y);
    };

    marks.ShowCoachMark(CoachMarkType::GoToARMode, 0.0f);
    Frames(2);
    SceneObject& ar = screenOf(CoachMarkType::GoToARMode);
    ASSERT_TRUE(ar.activeInHierarchy());
    Tap(centreOf(ar));
    // The press reached the button below, and the hint stays up because it did not take the press.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ar.activeInHierarchy());

    marks.ShowCoachMark(CoachMarkType::DoubeTapToFreeLook, 0.0f);
    Frames(2);
    SceneObject& freeLook = screenOf(CoachMarkType::DoubeTapToFreeLook);
    ASSERT_TRUE(freeLook.activeInHierarchy());
    Tap(centreOf(freeLook));
    // Still 1 from the first hint: this one takes the press itself and closes, so the button below
    // gets nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(freeLook.activeInHierarchy());
}

}  // namespace
}  // namespace velmora::test
