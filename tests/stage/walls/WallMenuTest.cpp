/*
 * Checks the menu that opens when a finished wall is tapped, and what its buttons do to that wall.
 * The fixture draws two walls and ends the drawing, since a tap during drawing places a marker
 * instead. A tap goes through the camera to the wall and makes it the menu's current wall; the
 * move, rotate and delete handlers, called directly here, then act on that wall.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "tests/stage/walls/WallTestScene.h"

namespace velmora::test {
namespace {

// Two finished walls, (0, 0) to (0, 2) and (0, 2) to (2, 2), seen from above.
class WallMenuTest : public WallTestScene {
protected:
    // The third placement is what finishes the second wall. It also begins a third one, which
    // ending the drawing discards, so the list holds two walls when the pointers are taken.
    WallMenuTest() {
        StartDrawing();
        PlaceAt({0, 0});
        PlaceAt({0, 2});
        PlaceAt({2, 2});
        Click("Draw walls");
        Frame();
        // These are plain pointers that do not turn null when a wall is destroyed; a test that
        // deletes one must take a Ref first.
        first = tool->m_WallList.at(0).Get();
        second = tool->m_WallList.at(1).Get();
    }

    // A tap on the screen centre with the camera above a wall's top.
    void TapWallAt(const Vector2& floorPoint) {
        // The walls are 2.5 m high, so the default camera height of 1.6 m would be below their
        // top.
        AimAt(floorPoint, 4.0f);
        ClickAt({400, 300});
    }

    Wall* first = nullptr;
    Wall* second = nullptr;
};

TEST_F(WallMenuTest, ATapOnAWallOpensItsMenuInFrontOfTheAimedPoint) {
    TapWallAt({0, 1});
    EXPECT_EQ(ui->currentWall.Get(), first);
    EXPECT_TRUE(ui->m_InteractableMenu->activeSelf());
    const engine::Vector3 menu = ui->transform().position();
    EXPECT_NEAR(menu.y, 2.5f + 0.25f, 1e-3f) << "0.25 m out from the wall's top";
    // The menu is moved from the hit point towards the camera, which is straight above, so x and z
    // stay those of the tapped point.
    EXPECT_NEAR(menu.x, 0.0f, 1e-3f);
    EXPECT_NEAR(menu.z, 1.0f, 1e-3f);
}

TEST_F(WallMenuTest, MoveAndRotateSwitchOnOneHandleAndCloseTheMenu) {
    TapWallAt({0, 1});
    ui->OnMoveClick();
    EXPECT_TRUE(first->GetFurnitureDraggable()->IsEnabled());
    EXPECT_FALSE(ui->m_InteractableMenu->activeSelf());
    // Choosing Move hid the menu but kept the wall selected, so it can be reopened without another
    // tap.
    ui->OpenInteractableMenu();
    ui->ORotateClick();
    EXPECT_TRUE(first->GetRotationController()->IsEnabled());

    // Another wall's menu first switches the handles of the first off.
    TapWallAt({1, 2});
    EXPECT_EQ(ui->currentWall.Get(), second);
    EXPECT_FALSE(first->GetFurnitureDraggable()->IsEnabled());
    EXPECT_FALSE(first->GetRotationController()->IsEnabled());

    // Unlike choosing an action, closing the menu also lets go of the wall.
    ui->CloseInteractableMenu();
    EXPECT_FALSE(ui->currentWall);
    EXPECT_FALSE(ui->m_InteractableMenu->activeSelf());
}

TEST_F(WallMenuTest, DeleteRemovesTheWallAndItsLabels) {
    TapWallAt({1, 2});
    // Both references are taken before the delete, after which second must not be dereferenced.
    const engine::Ref<engine::TextMesh> label = second->m_WallMeasurementTextFront;
    const engine::Ref<Wall> deleted = second;
    ui->OnDeleteClick();
    Frame();
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(label);
    ASSERT_EQ(tool->m_WallList.size(), 1u);
    EXPECT_EQ(tool->m_WallList[0].Get(), first);
}

TEST_F(WallMenuTest, ATapOnAWallWhileDrawingPlacesAMarker) {
    StartDrawing();
    EXPECT_EQ(tool->m_WallMarkerCount, 1);
    // The tap lands on a finished wall whose collider is on, yet drawing takes precedence over the
    // menu.
    TapWallAt({0, 1});
    EXPECT_EQ(tool->m_WallMarkerCount, 2) << "the marker was placed";
    EXPECT_FALSE(ui->currentWall);
    EXPECT_FALSE(ui->m_InteractableMenu->activeSelf());
}

// Nothing has been tapped, so there is no current wall; each handler must cope with that, and even
// a direct request to open leaves the menu hidden.
TEST_F(WallMenuTest, TheMenuButtonsDoNothingWithoutAWall) {
    ui->OnMoveClick();
    ui->ORotateClick();
    ui->OnScaleClick();
    ui->OnDeleteClick();
    ui->OpenInteractableMenu();
    EXPECT_FALSE(ui->m_InteractableMenu->activeSelf());
    EXPECT_EQ(tool->m_WallList.size(), 2u);
}

}  // namespace
}  // namespace velmora::test
