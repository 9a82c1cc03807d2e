#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

class Wall;
class WallMarker;

// The marker tool: while drawing is on, a live marker follows the point the main camera aims at
// (its forward ray against m_WallLayerMask); each placement puts the marker down, finishes the
// wall drawn to it and starts the next, so the walls form a chain hung under the real-scale model.
// The wall being drawn stretches to the live marker and snaps to the model's four directions.
// A placement that would finish a wall shorter than m_WallMinSize is ignored. Finishing discards
// the unfinished wall and switches the colliders of the finished ones on. The tool owns every
// marker and wall it made; they live until ClearWall, DeleteWall or the model's teardown.
class WallManager : public engine::Singleton<WallManager> {
public:
    engine::Prefab m_WallPrefab;
    engine::Prefab m_WallMarkerPrefab;
    int m_WallLayerMask = 0;
    int m_FloorLayer = -1;  // "FloorLayer", read at start
    int m_WallLayer = -1;   // "Wall", read at start
    float m_WallOffset = 0.0f;
    float m_WallMinSize = 0.2f;
    engine::Ref<engine::SceneObject> m_MainCameraTransform;
    engine::Ref<WallMarker> m_CurrentWallMarker;
    engine::Ref<engine::SceneObject> m_CurrentWallParent;
    engine::RaycastHit m_RaycastHit;
    engine::Ref<engine::SceneObject> m_Floor;
    bool m_CanCreateWall = false;
    engine::Ref<Wall> m_CurrentWall;
    float m_WallSize = 0.0f;
    std::int32_t m_WallMarkerCount = 0;
    std::vector<engine::Ref<WallMarker>> m_WallMarkerList;
    std::vector<engine::Ref<Wall>> m_WallList;

    bool CanCreateWall() const { return m_CanCreateWall; }
    // True starts drawing (the first marker appears), false finishes it.
    void SetCanCreateWall(bool enabled);
    void OnCreateWallMarker();
    // Destroys every marker and wall and stops drawing.
    void ClearWall();
    void DeleteWall(Wall& wall);
    // The last hit of the aiming ray (the previous one again when this frame's ray hits nothing).
    const engine::RaycastHit& GetRaycastHit();
    // The yaw of a wall drawn from `first` to `second` under a model at yaw `modelYaw`: the
    // direction's yaw relative to the model, snapped to its four directions, plus the model's yaw.
    static float SnappedYaw(const engine::Vector3& first, const engine::Vector3& second, float modelYaw);

    void Start() override;
    void Update() override;

private:
    void StartDrawing();
    void FinishDrawing();
    void FollowAim(WallMarker& marker);
    void StretchCurrentWall();
    void NewMarker();
    void CreateWall();
    engine::SceneObject* RealScaleRootChild() const;
};

}  // namespace velmora
