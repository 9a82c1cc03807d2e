/*
 * Keeps a wall's length, texture tiling and labels in step, and decides what a tap on it does.
 * Start makes the labels, SetWall writes a length to the parts that exist, and Update carries the
 * labels along with their anchors. The labels live outside the wall's own object tree, so
 * OnDestroy has to remove them. A tap that the marker tool does not take makes this wall the wall
 * UI's current one.
 */
#include "stage/walls/Wall.h"

#include <cstdio>

#include "engine/scene/Scene.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "stage/walls/WallManager.h"
#include "stage/walls/WallUI.h"

namespace velmora {
namespace {

constexpr float kMenuDistance = 0.25f;  // metres in front of the aimed point

void DestroyLabel(const engine::Ref<engine::TextMesh>& label) {
    if (label)
        label->gameObject().scene().Destroy(&label->gameObject());
}

void FollowAnchor(const engine::Ref<engine::TextMesh>& label,
                  const engine::Ref<engine::SceneObject>& anchor) {
    // Only position and rotation are copied, so the wall's stretched z scale does not distort the
    // text.
    if (label && anchor)
        label->transform().SetPositionAndRotation(anchor->transform().position(),
                                                  anchor->transform().rotation());
}

}  // namespace

std::string Wall::LengthLabel(float size) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(size));
    return text;
}

// The flag is kept even without a scaling object, so Scaling() answers the same either way.
void Wall::SetScaling(bool enabled) {
    m_IsScalingEnabled = enabled;
    if (m_ScalingTransform)
        m_ScalingTransform->SetActive(enabled);
}

void Wall::Start() {
    if (m_WallMeshLeft) {
        engine::Transform& slab = m_WallMeshLeft->transform();
        slab.SetLocalScale({slab.localScale().x, slab.localScale().y, m_WallThickness});
    }
    if (m_WallMeausrementTextFrontPoint)
        m_WallMeasurementTextFront = MakeLabel(*m_WallMeausrementTextFrontPoint);
    if (m_WallMeausrementTextBackPoint)
        m_WallMeasurementTextBack = MakeLabel(*m_WallMeausrementTextBackPoint);
}

engine::TextMesh* Wall::MakeLabel(const engine::SceneObject& anchor) {
    WallUI* ui = WallUI::Instance();
    engine::SceneObject* root = ui ? ui->WallMeasurementRoot() : nullptr;
    // This is only a first pose; Update overwrites it from the anchor.
    engine::SceneObject& label = gameObject().scene().Instantiate(
        m_WallMeausrementTextPrefab, anchor.transform().position(), anchor.transform().localRotation(), root);
    // The result is null when the prefab has no text mesh; the users of the labels test for that.
    return label.GetComponentInChildren<engine::TextMesh>(true);
}

void Wall::Update() {
    FollowAnchor(m_WallMeasurementTextFront, m_WallMeausrementTextFrontPoint);
    FollowAnchor(m_WallMeasurementTextBack, m_WallMeausrementTextBackPoint);
}

void Wall::OnDestroy() {
    DestroyLabel(m_WallMeasurementTextFront);
    DestroyLabel(m_WallMeasurementTextBack);
}

void Wall::SetWall(float size) {
    const engine::Vector3 scale = transform().localScale();
    transform().SetLocalScale({scale.x, scale.y, size});
    if (m_WallMeshLeft) {
        // The texture repeats once per metre of length: a 3 m wall shows it three times instead of
        // stretching it.
        if (const engine::MaterialPtr material = m_WallMeshLeft->material())
            material->textures["_MainTex"].scale = {size, m_WallMeshLeft->transform().localScale().y};
    }
    const std::string text = LengthLabel(size);
    if (m_WallMeasurementTextFront)
        m_WallMeasurementTextFront->text = text;
    if (m_WallMeasurementTextBack)
        m_WallMeasurementTextBack->text = text;
}

void Wall::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    OnWallClicked();
}

void Wall::OnWallClicked() {
    WallManager* tool = WallManager::Instance();
    // The marker tool has first claim on a tap: while it can create walls, this wall is just a
    // surface to place a marker on.
    if (tool && tool->CanCreateWall()) {
        tool->OnCreateWallMarker();
        return;
    }
    WallUI* ui = WallUI::Instance();
    if (!ui)
        return;
    // This also runs when this wall is already the current one, so tapping it again ends its
    // dragging, rotating and scaling.
    if (ui->currentWall)
        ui->currentWall->ResetInteraction();
    ui->currentWall = this;
    ui->OpenInteractableMenu();
    // Without the tool there is no aimed point, and the menu opens where it already stands.
    if (!tool)
        return;
    const engine::RaycastHit& hit = tool->GetRaycastHit();
    // A hit at z = 2 with normal (0, 0, -1) puts the menu at z = 1.75, its forward axis pointing
    // into the wall.
    ui->transform().SetPositionAndRotation(hit.point + kMenuDistance * hit.normal,
                                           engine::LookRotation(-hit.normal));
}

// Ends the interaction only: the length and pose reached so far stay.
void Wall::ResetInteraction() {
    if (m_FurnitureDraggableLeft)
        m_FurnitureDraggableLeft->SetEnabled(false);
    if (m_RotationControllerLeft)
        m_RotationControllerLeft->SetEnabled(false);
    SetScaling(false);
}

}  // namespace velmora
