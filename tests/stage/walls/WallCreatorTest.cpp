/*
 * Drives the wall tool by aiming at floor points and clicking, then checks the walls and point
 * markers it leaves in the scene. A single wall is built by the second click and listed after a
 * pause. Chains and loops first record pairs of points, and CreateWalls then turns the pairs into
 * walls. ClearWalls removes both again.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage/walls/Wall.h"
#include "stage/walls/WallCreator.h"
#include "tests/stage/walls/WallTestScene.h"

namespace velmora::test {
namespace {

class WallCreatorTest : public WallTestScene {
protected:
    // The object stays inactive until the type, prefabs and layer are set, so the tool starts with
    // its final settings. The frame lets it start before the first click.
    WallCreator& MakeCreator(WallType type) {
        engine::SceneObject& object = scene().CreateObject("WallCreator");
        object.SetActive(false);
        auto& creator = object.AddComponent<WallCreator>();
        creator.m_WallType = type;
        creator.m_WallPrefab = tool->m_WallPrefab;
        creator.m_WallPointPrefab = {"WallPoint", [](engine::SceneObject&) {}};
        creator.m_WallLayer = tool->m_WallLayerMask;
        object.SetActive(true);
        Frame();
        return creator;
    }
    // Aims, lets the point follow, then clicks.
    void ClickAt(WallCreator& creator, const Vector2& floorPoint) {
        AimAndWait(floorPoint);
        creator.OnInputClicked();
        Frame();
    }
    // Looks at root objects only. A search with rfind from position 0 matches just at the start of
    // the name, and each match adds 1.
    int CountNamed(const std::string& prefix) {
        int count = 0;
        for (std::size_t i = 0; i < scene().rootCount(); ++i)
            count += scene().GetRoot(i)->name().rfind(prefix, 0) == 0;
        return count;
    }
};

TEST_F(WallCreatorTest, ASingleWallIsBuiltBetweenTwoClicksAndTheToolWaitsASecond) {
    engine::SceneObject& start = scene().CreateObject("Start");
    engine::SceneObject& end = scene().CreateObject("End");
    WallCreator& creator = MakeCreator(WallType::TYPE_1);
    creator.m_WallStartPoint = start;
    creator.m_WallEndPoint = end;
    ClickAt(creator, {0, 0});
    ClickAt(creator, {3, 0});
    EXPECT_EQ(creator.m_WallMode, WallMode::CREATE_WALL);
    ASSERT_TRUE(creator.m_CurrentWall);
    // The wall's length is its z scale, and a turn of 90 degrees about y lays z along x, from (0,
    // 0) to (3, 0).
    EXPECT_NEAR(creator.m_CurrentWall->transform().localScale().z, 3.0f, 1e-3f);
    EXPECT_NEAR(creator.m_CurrentWall->transform().eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_EQ(creator.m_CurrentWall->gameObject().parent(), modelRoot);
    EXPECT_FALSE(start.activeSelf());
    EXPECT_TRUE(creator.m_WallList.empty()) << "listed after the pause";
    for (int i = 0; i < 21; ++i)
        Frame();
    EXPECT_EQ(creator.m_WallMode, WallMode::CREATE_FIRST_POINT);
    EXPECT_EQ(creator.m_WallList.size(), 1u);
    EXPECT_TRUE(creator.m_CanCreateWall);
}

TEST_F(WallCreatorTest, ChainsAndLoopsBuildOneWallPerRecordedPair) {
    struct Case {
        WallType type;
        std::size_t walls;
    };
    // Three clicks record two pairs, which give two walls as a chain. The loop adds a third wall
    // that closes it.
    for (const Case& row : {Case{WallType::TYPE_2, 2}, Case{WallType::TYPE_3, 3}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        WallCreator& creator = MakeCreator(row.type);
        ClickAt(creator, {0, 0});  // the end point that belongs to no pair
        ClickAt(creator, {0, 2});
        ClickAt(creator, {2, 2});
        // Stops the test here on a wrong count, since the next line reads both entries.
        ASSERT_EQ(creator.m_WallPointList.size(), 2u);
        EXPECT_EQ(creator.m_WallPointList[0].wallEndPoint, creator.m_WallPointList[1].wallStartPoint);
        creator.CreateWalls();
        EXPECT_EQ(creator.m_WallList.size(), row.walls);

        // A point shared by two pairs is destroyed once; the one outside every pair stays.
        creator.ClearWalls();
        // Gives the destroyed points a frame to leave the scene before they are counted by name.
        Frame();
        EXPECT_TRUE(creator.m_WallList.empty());
        EXPECT_TRUE(creator.m_WallPointList.empty());
        EXPECT_EQ(CountNamed("WallStartPoint_"), 0);
        EXPECT_EQ(CountNamed("WallEndPoint_"), 1);
        // The leftover point would otherwise be counted again in the next row, which expects
        // exactly one.
        scene().Destroy(scene().Find("WallEndPoint_1"));
        scene().Destroy(&creator.gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace velmora::test
