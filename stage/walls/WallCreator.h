#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "stage/walls/WallMode.h"
#include "stage/walls/WallPoints.h"
#include "stage/walls/WallType.h"

namespace velmora {

class Wall;

// The point tool: places start and end points where the main camera aims and builds walls
// between them, one at a time (TYPE_1) or from recorded pairs as an open chain (TYPE_2) or a
// closed loop (TYPE_3). Points and walls are the tool's; ClearWalls destroys them.
class WallCreator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_WallStartPoint;
    engine::Ref<engine::SceneObject> m_WallEndPoint;
    engine::Prefab m_WallPrefab;
    int m_WallLayer = 0;  // layer mask of the aiming ray
    engine::Ref<engine::SceneObject> m_MainCameraTransform;
    engine::Vector3 m_HitPoint{0.0f};
    engine::Ref<engine::SceneObject> m_Floor;
    WallMode m_WallMode = WallMode::NONE;
    bool m_CanCreateWall = false;
    engine::Ref<Wall> m_CurrentWall;
    WallType m_WallType = WallType::NONE;
    std::vector<WallPoints> m_WallPointList;
    std::int32_t m_WallPointCount = 0;
    engine::Prefab m_WallPointPrefab;
    std::vector<engine::Ref<Wall>> m_WallList;

    virtual void OnInputClicked();
    void CreateWalls();
    void ClearWalls();
    void ChangeWallMode(WallType type);
    void EnableWallPoint(engine::SceneObject& point);
    const engine::Vector3& GetHitPoint();

    void Start() override;
    void Update() override;

private:
    engine::Task CreateWall();
    void CreateWallNow();
    Wall* BuildWall(bool activeAtOnce);
    engine::SceneObject& NewPoint(const std::string& name);
};

}  // namespace velmora
