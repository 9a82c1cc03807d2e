/*
 * Builds a chain of walls from aimed points. Each frame the camera ray moves the live marker, then
 * the wall ending at that marker is resized and turned to match. A placement fixes the wall's end,
 * adds a new live marker and builds the next wall between the last two markers. The marker count
 * indexes the marker list, so both are reset together when drawing finishes or everything is
 * cleared. Finishing keeps the completed walls in their list, while clearing empties it.
 */
#include "stage/walls/WallManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/state/VelmoraManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/walls/Wall.h"
#include "stage/walls/WallMarker.h"

namespace velmora {
namespace {

// std::fmod keeps the sign of its input, so a negative remainder gets a full turn added: -260
// becomes 100, and 400 becomes 40.
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// The nearest of the four right angles; exactly 45, 135, 225 and 315 degrees give 0.
float Snap(float degrees) {
    if (degrees > 45.0f && degrees < 135.0f)
        return 90.0f;
    if (degrees > 135.0f && degrees < 225.0f)
        return 180.0f;
    if (degrees > 225.0f && degrees < 315.0f)
        return 270.0f;
    return 0.0f;
}

void DestroyObject(engine::Component& component) {
    component.gameObject().scene().Destroy(&component.gameObject());
}

}  // namespace

void WallManager::Start() {
    m_FloorLayer = engine::Layers::NameToLayer("FloorLayer");
    m_WallLayer = engine::Layers::NameToLayer("Wall");
    if (engine::Camera* camera = engine::Camera::main())
        m_MainCameraTransform = &camera->gameObject();
}

// The yaw is measured from +z towards +x. For a direction of (1, 0, 0) and a model yaw of 350, the
// relative yaw is 90 - 350 = -260, wrapped to 100 and snapped to 90. The result is 440, the same
// heading as 80: the sum is not wrapped again.
float WallManager::SnappedYaw(const engine::Vector3& first, const engine::Vector3& second, float modelYaw) {
    const engine::Vector3 d = second - first;
    const float c = Wrap360(glm::degrees(std::atan2(d.x, d.z)));
    return modelYaw + Snap(Wrap360(c - modelYaw));
}

const engine::RaycastHit& WallManager::GetRaycastHit() {
    if (!m_MainCameraTransform)
        return m_RaycastHit;
    const engine::Transform& camera = m_MainCameraTransform->transform();
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(
        camera.position(), camera.forward(), engine::Physics::kInfinity, m_WallLayerMask);
    if (!hit)
        return m_RaycastHit;
    // Storing the hit lets a later miss return it again, so the live marker stays at its last
    // aimed point instead of jumping.
    m_RaycastHit = *hit;
    // The first object hit under this name becomes the floor whose height placed markers take;
    // later hits do not replace it while the reference holds.
    if (!m_Floor && hit->collider && hit->collider->gameObject().name() == "Floor")
        m_Floor = &hit->collider->gameObject();
    return m_RaycastHit;
}

void WallManager::SetCanCreateWall(bool enabled) {
    if (enabled)
        StartDrawing();
    else
        FinishDrawing();
}

void WallManager::StartDrawing() {
    m_CanCreateWall = true;
    if (m_WallMarkerCount > 0) {
        NewMarker();
        return;
    }
    // The parent must be settled before NewMarker, which instantiates under it. Without a model
    // the previous parent is kept.
    if (engine::SceneObject* parent = RealScaleRootChild())
        m_CurrentWallParent = parent;
    m_WallMarkerCount = 1;
    NewMarker();
}

void WallManager::FinishDrawing() {
    m_CanCreateWall = false;
    if (m_CurrentWallMarker)
        DestroyObject(*m_CurrentWallMarker);
    m_CurrentWallMarker = nullptr;
    m_WallMarkerList.clear();
    m_WallMarkerCount = 0;
    if (m_CurrentWall) {
        // The unfinished wall leaves the list first, so the loop below reaches only finished
        // walls. Their markers are found through the walls, since the marker list is already
        // empty.
        std::erase(m_WallList, m_CurrentWall);
        DestroyObject(*m_CurrentWall);
        m_CurrentWall = nullptr;
    }
    for (const engine::Ref<Wall>& wall : m_WallList) {
        if (!wall)
            continue;
        if (engine::Collider* collider = wall->Collider())
            collider->SetEnabled(true);
        for (const engine::Ref<WallMarker>& marker : {wall->firstMarker, wall->secondMarker}) {
            if (marker)
                marker->gameObject().SetActive(false);
        }
    }
}

void WallManager::Update() {
    if (!m_CanCreateWall)
        return;
    // The marker moves first because the stretch reads its position; the other order would leave
    // the wall a frame behind the aim.
    if (m_CurrentWallMarker)
        FollowAim(*m_CurrentWallMarker);
    if (m_WallMarkerCount > 1 && m_CurrentWall)
        StretchCurrentWall();
}

void WallManager::FollowAim(WallMarker& marker) {
    engine::SceneObject& object = marker.gameObject();
    if (!object.activeSelf())
        object.SetActive(true);
    const engine::RaycastHit& hit = GetRaycastHit();
    engine::Transform& pose = object.transform();
    pose.SetPosition(hit.point);
    // The turn from the current up to the surface normal is applied on top of the present
    // rotation, so the marker stands out from whatever surface it meets.
    pose.SetRotation(engine::FromToRotation(pose.up(), hit.normal) * pose.rotation());
    if (!hit.collider)
        return;
    // A hit on a layer other than these two leaves the flag as it was.
    const int layer = hit.collider->gameObject().layer();
    if (layer == m_FloorLayer)
        marker.isMarkerHittingWall = false;
    else if (layer == m_WallLayer)
        marker.isMarkerHittingWall = true;
}

void WallManager::StretchCurrentWall() {
    Wall& wall = *m_CurrentWall;
    if (!wall.firstMarker || !wall.secondMarker)
        return;
    const engine::Vector3 first = wall.firstMarker->transform().position();
    const engine::Vector3 second = wall.secondMarker->transform().position();
    // With markers 2.0 apart and an offset of 0.1, the wall is 1.9 long. OnCreateWallMarker relies
    // on this value for its length check and for the wall's end.
    m_WallSize = glm::distance(second, first) - m_WallOffset;
    wall.SetWall(m_WallSize);
    // The walls' parent is the model's first child, so the model is one level up. Without it the
    // yaw is 0 and walls snap to the world axes.
    const engine::SceneObject* model = m_CurrentWallParent ? m_CurrentWallParent->parent() : nullptr;
    const float modelYaw = model ? model->transform().eulerAngles().y : 0.0f;
    wall.transform().SetEulerAngles({0.0f, SnappedYaw(first, second, modelYaw), 0.0f});
}

void WallManager::OnCreateWallMarker() {
    if (!m_CanCreateWall)
        return;
    // The first placement has no wall to measure, so the check starts with the second marker. A
    // length equal to the minimum is accepted.
    if (m_WallMarkerCount > 1 && m_WallSize < m_WallMinSize)
        return;
    if (m_CurrentWall) {
        engine::Transform& wall = m_CurrentWall->transform();
        // The wall is shifted before its end is computed. A wall starting at z = 0 and facing +z,
        // with offset 0.1 and size 1.9, moves back to z = -0.1 and its marker goes to z = 1.8.
        wall.SetPosition(wall.position() - wall.forward() * m_WallOffset);
        wall.SetPosition(wall.position() + wall.right() * (m_WallOffset * m_CurrentWall->WallThickness()));
        // The marker moves from the aimed point to the end of the snapped wall, which is where the
        // next wall starts.
        if (m_CurrentWallMarker)
            m_CurrentWallMarker->transform().SetPosition(wall.position() + wall.forward() * m_WallSize);
    }
    if (m_CurrentWallMarker) {
        engine::Transform& marker = m_CurrentWallMarker->transform();
        // Without a floor found yet the marker keeps the height it was aimed at.
        if (m_Floor)
            marker.SetPosition({marker.position().x, m_Floor->transform().position().y, marker.position().z});
        // WallMarker::Update reacts to this flag by switching the marker off; NewMarker below then
        // takes over as the live one.
        m_CurrentWallMarker->isMarkerPlaced = true;
    }
    // CreateWall needs the new count and the new marker, so it comes last. On the first placement
    // the count goes from 1 to 2 and the wall joins list entries 0 and 1.
    ++m_WallMarkerCount;
    NewMarker();
    CreateWall();
}

void WallManager::NewMarker() {
    engine::SceneObject& object =
        gameObject().scene().Instantiate(m_WallMarkerPrefab, m_CurrentWallParent.Get());
    m_CurrentWallMarker = object.GetComponent<WallMarker>();
    m_WallMarkerList.push_back(m_CurrentWallMarker);
}

void WallManager::CreateWall() {
    const auto count = static_cast<std::size_t>(m_WallMarkerCount);
    if (count < 2 || m_WallMarkerList.size() < count)
        return;
    const engine::Ref<WallMarker> first = m_WallMarkerList[count - 2];
    const engine::Ref<WallMarker> second = m_WallMarkerList[count - 1];
    if (!first || !second)
        return;
    const engine::Vector3 from = first->transform().position();
    engine::SceneObject& object = gameObject().scene().Instantiate(
        m_WallPrefab, from, engine::LookRotation(second->transform().position() - from, engine::kUp));
    Wall* wall = object.GetComponent<Wall>();
    if (!wall)
        return;
    wall->firstMarker = first;
    wall->secondMarker = second;
    // A second try at the parent, for when no model was there as drawing started.
    if (!m_CurrentWallParent)
        m_CurrentWallParent = RealScaleRootChild();
    object.SetParent(m_CurrentWallParent.Get(), true);
    m_WallList.emplace_back(wall);
    wall->wallId = static_cast<std::int32_t>(m_WallList.size());
    const std::string id = std::to_string(wall->wallId);
    object.SetName("Wall_" + id);
    // Neighbouring walls share a marker, so it is renamed as the chain grows: "WallMarker_1_2"
    // becomes "WallMarker_2_1" once wall 2 starts from it.
    first->gameObject().SetName("WallMarker_" + id + "_1");
    second->gameObject().SetName("WallMarker_" + id + "_2");
    m_CurrentWall = wall;
}

void WallManager::ClearWall() {
    for (const engine::Ref<WallMarker>& marker : m_WallMarkerList) {
        if (marker)
            DestroyObject(*marker);
    }
    for (const engine::Ref<Wall>& wall : m_WallList) {
        if (wall)
            DestroyObject(*wall);
    }
    m_WallMarkerList.clear();
    m_WallList.clear();
    // A cleared chain starts again from its first marker, once drawing is switched on anew.
    m_WallMarkerCount = 0;
    m_CanCreateWall = false;
    m_CurrentWall = nullptr;
    m_CurrentWallMarker = nullptr;
}

void WallManager::DeleteWall(Wall& wall) {
    std::erase(m_WallList, engine::Ref<Wall>(wall));
    DestroyObject(wall);
}

// Gives null if the state, the playspace, the model or its first child is absent, so callers must
// check.
engine::SceneObject* WallManager::RealScaleRootChild() const {
    const VelmoraManager* state = VelmoraManager::Instance();
    const PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    engine::SceneObject* model = playspace ? playspace->CurrentRealSizeModel() : nullptr;
    return model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
}

}  // namespace velmora
