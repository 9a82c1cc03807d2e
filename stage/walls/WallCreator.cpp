/*
 * Builds walls between points aimed at from the main camera. In TYPE_1 each click moves the mode
 * on, Update carries the current point along with the aim, and the wall mode starts a build task
 * that returns to the first point after a pause. In TYPE_2 and TYPE_3 clicks collect point pairs,
 * which CreateWalls later turns into walls. BuildWall reads whatever m_WallStartPoint and
 * m_WallEndPoint hold, so both must be set before each build.
 */
#include "stage/walls/WallCreator.h"

#include <set>
#include <string>

#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/walls/Wall.h"

namespace velmora {
namespace {

constexpr float kWallPause = 1.0f;  // seconds before the next wall may be started

// Gives null at any missing link, including a model without children; BuildWall then falls back to
// the floor's parent.
engine::SceneObject* RealScaleRootChild() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    engine::SceneObject* model = playspace ? playspace->CurrentRealSizeModel() : nullptr;
    return model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
}

void MoveTo(const engine::Ref<engine::SceneObject>& point, const engine::Vector3& position) {
    if (!point)
        return;
    // CreateWall hides both points, so a point has to be shown again when the next wall is aimed.
    point->SetActive(true);
    point->transform().SetPosition(position);
}

}  // namespace

void WallCreator::Start() {
    if (engine::Camera* camera = engine::Camera::main())
        m_MainCameraTransform = &camera->gameObject();
    m_CanCreateWall = true;
    m_WallMode = WallMode::CREATE_FIRST_POINT;
    if (m_WallType == WallType::TYPE_2 || m_WallType == WallType::TYPE_3) {
        // The pair types make their own points; this one follows the aim until the first click.
        m_WallStartPoint = &NewPoint("WallStartPoint_1");
        m_WallPointCount = 1;
    }
}

// When the ray misses or there is no camera, the last hit is returned, so the point stays where it
// was. The reference is to m_HitPoint, which the next hit overwrites.
const engine::Vector3& WallCreator::GetHitPoint() {
    if (!m_MainCameraTransform)
        return m_HitPoint;
    const engine::Transform& camera = m_MainCameraTransform->transform();
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(
        camera.position(), camera.forward(), engine::Physics::kInfinity, m_WallLayer);
    if (!hit)
        return m_HitPoint;
    m_HitPoint = hit->point;
    // The floor is recognised by its object name and kept until CreateWall clears it; BuildWall
    // may need its parent.
    if (!m_Floor && hit->collider && hit->collider->gameObject().name() == "Floor")
        m_Floor = &hit->collider->gameObject();
    return m_HitPoint;
}

// The engine has no separate physics step; the point tool advances once a frame.
void WallCreator::Update() {
    switch (m_WallMode) {
        case WallMode::CREATE_FIRST_POINT:
            if (m_WallStartPoint)
                MoveTo(m_WallStartPoint, GetHitPoint());
            break;
        case WallMode::CREATE_SECOND_POINT:
            if (m_WallEndPoint)
                MoveTo(m_WallEndPoint, GetHitPoint());
            break;
        case WallMode::CREATE_WALL:
            // The mode stays CREATE_WALL during the task's pause, so without this flag every frame
            // would start another build. The flag also makes clicks count for nothing until the
            // task sets it again.
            if (m_CanCreateWall) {
                StartTask(CreateWall());
                m_CanCreateWall = false;
            }
            break;
        case WallMode::NONE:
            break;
    }
}

// Puts the wall at the start point and stretches it along z to the end point. Gives null when a
// point is missing, or when the prefab holds no Wall, in which case the object is still made.
// Adding the wall to m_WallList is left to the callers.
Wall* WallCreator::BuildWall(bool activeAtOnce) {
    if (!m_WallStartPoint || !m_WallEndPoint)
        return nullptr;
    const engine::Vector3 start = m_WallStartPoint->transform().position();
    const engine::Vector3 end = m_WallEndPoint->transform().position();
    // A copy, so the flag chosen for this wall does not stay on m_WallPrefab.
    engine::Prefab inactive = m_WallPrefab;
    inactive.active = activeAtOnce;
    engine::SceneObject& object =
        gameObject().scene().Instantiate(inactive, start, engine::IdentityRotation());
    engine::SceneObject* parent = RealScaleRootChild();
    if (!parent && m_Floor)
        parent = m_Floor->parent();
    object.SetParent(parent, true);
    Wall* wall = object.GetComponentInChildren<Wall>(true);
    const float size = glm::distance(start, end);
    const engine::Vector3 scale = object.transform().localScale();
    object.transform().SetLocalScale({scale.x, scale.y, size});
    if (wall)
        wall->SetWall(size);
    // Turns the z axis, which carries the length, towards the end point: (0, 0, 0) and (3, 0, 4)
    // give a length of 5 along (0.6, 0, 0.8).
    object.transform().SetRotation(engine::LookRotation(end - start, engine::kUp));
    m_CurrentWall = wall;
    return wall;
}

engine::Task WallCreator::CreateWall() {
    Wall* wall = BuildWall(false);
    if (m_WallStartPoint)
        m_WallStartPoint->SetActive(false);
    if (m_WallEndPoint)
        m_WallEndPoint->SetActive(false);
    // The wall may be destroyed during the pause, so it is held by a Ref and tested again before
    // it is listed.
    engine::Ref<Wall> built = wall;
    // Activated only now, with length, parent and rotation already in place.
    if (wall)
        wall->gameObject().SetActive(true);
    engine::WaitAwaiter pause = engine::WaitForSeconds(kWallPause);
    co_await pause;
    m_WallMode = WallMode::CREATE_FIRST_POINT;
    if (built)
        m_WallList.push_back(built);
    // Clicks count again from here, and clearing the floor lets the next wall find its own.
    m_CanCreateWall = true;
    m_Floor = nullptr;
}

// Builds without the task: the wall is active at once, there is no pause, and the points and
// m_Floor stay as they are, so CreateWalls can call it several times in a row.
void WallCreator::CreateWallNow() {
    m_CanCreateWall = false;
    if (Wall* wall = BuildWall(true))
        m_WallList.emplace_back(wall);
    m_WallMode = WallMode::CREATE_FIRST_POINT;
    m_CanCreateWall = true;
}

void WallCreator::OnInputClicked() {
    if (!m_CanCreateWall)
        return;
    if (m_WallType == WallType::TYPE_1) {
        // Leaving a point mode fixes that point where it is, because Update stops moving it.
        if (m_WallMode == WallMode::CREATE_FIRST_POINT)
            m_WallMode = WallMode::CREATE_SECOND_POINT;
        else if (m_WallMode == WallMode::CREATE_SECOND_POINT)
            m_WallMode = WallMode::CREATE_WALL;
        return;
    }
    if (m_WallType != WallType::TYPE_2 && m_WallType != WallType::TYPE_3)
        return;
    if (m_WallMode == WallMode::CREATE_FIRST_POINT) {
        engine::Log::Info("------------- 1 ----------------");
        m_WallPointList.clear();
        m_WallEndPoint = &NewPoint("WallEndPoint_" + std::to_string(m_WallPointCount));
        m_WallMode = WallMode::CREATE_SECOND_POINT;
        return;
    }
    if (m_WallMode != WallMode::CREATE_SECOND_POINT)
        return;
    WallPoints pair;
    // From the second pair on, the end of the last pair becomes the start of the next, which
    // chains the walls.
    if (m_WallPointCount > 1) {
        engine::Log::Info("------------- 2 ----------------");
        m_WallStartPoint = m_WallEndPoint;
        pair.wallStartPoint = m_WallStartPoint;
        m_WallEndPoint = &NewPoint("WallEndPoint_" + std::to_string(m_WallPointCount));
    } else {
        engine::Log::Info("------------- 3 ----------------");
        m_WallEndPoint = &NewPoint("WallEndPoint_" + std::to_string(m_WallPointCount));
        pair.wallStartPoint = m_WallStartPoint;
    }
    // The pair refers to the point object, not to a position, so its end goes on following the aim
    // until m_WallEndPoint is replaced or the mode changes.
    pair.wallEndPoint = m_WallEndPoint;
    m_WallPointList.push_back(pair);
    ++m_WallPointCount;
}

void WallCreator::CreateWalls() {
    engine::Log::Info("CreateWalls : " + std::to_string(m_WallPointList.size()));
    for (const WallPoints& pair : m_WallPointList) {
        // CreateWallNow takes its ends from these shared members, so they are set to each pair in
        // turn.
        m_WallStartPoint = pair.wallStartPoint;
        m_WallEndPoint = pair.wallEndPoint;
        CreateWallNow();
    }
    // TYPE_3 closes the outline: pairs A-B and B-C get a third wall from C to A.
    if (m_WallType == WallType::TYPE_3 && !m_WallPointList.empty()) {
        m_WallStartPoint = m_WallPointList.back().wallEndPoint;
        m_WallEndPoint = m_WallPointList.front().wallStartPoint;
        CreateWallNow();
    }
}

void WallCreator::ClearWalls() {
    // In a chain one point ends a pair and starts the next: each object is destroyed once.
    std::set<engine::SceneObject*> points;
    for (const WallPoints& pair : m_WallPointList) {
        for (const engine::Ref<engine::SceneObject>& point : {pair.wallStartPoint, pair.wallEndPoint}) {
            if (point)
                points.insert(point.Get());
        }
    }
    engine::Scene& scene = gameObject().scene();
    for (engine::SceneObject* point : points)
        scene.Destroy(point);
    m_WallPointList.clear();
    for (const engine::Ref<Wall>& wall : m_WallList) {
        // Walls destroyed elsewhere since they were listed are skipped.
        if (wall)
            scene.Destroy(&wall->gameObject());
    }
    m_WallList.clear();
}

void WallCreator::ChangeWallMode(WallType type) {
    // Listed walls go as well as the collected points, so the new type starts with empty lists.
    ClearWalls();
    m_WallType = type;
}

void WallCreator::EnableWallPoint(engine::SceneObject& point) {
    if (!point.activeSelf())
        point.SetActive(true);
}

engine::SceneObject& WallCreator::NewPoint(const std::string& name) {
    engine::SceneObject& point = gameObject().scene().Instantiate(m_WallPointPrefab);
    point.SetName(name);
    return point;
}

}  // namespace velmora
