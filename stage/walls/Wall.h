#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace velmora {

class FurnitureDraggable;
class RotationController;
class WallMarker;

// One drawn wall: its object's local z scale is its length and its forward axis runs from its
// first marker to its second. It shows its length on both faces with two labels kept under the
// wall UI's measurement root; the labels go with the wall. A tap on it places the next marker
// while the marker tool draws, else opens the wall menu. The marker tool owns the wall object.
class Wall : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::MeshRenderer> m_WallMeshLeft;  // the slab; its local z scale is the thickness
    engine::Ref<FurnitureDraggable> m_FurnitureDraggableLeft;
    engine::Ref<RotationController> m_RotationControllerLeft;
    engine::Ref<engine::SceneObject> m_ScalingTransform;
    engine::Ref<engine::Collider> m_WallCollider;
    engine::Prefab m_WallMeausrementTextPrefab;  // builds a TextMesh label
    engine::Ref<engine::SceneObject> m_WallMeausrementTextFrontPoint;
    engine::Ref<engine::SceneObject> m_WallMeausrementTextBackPoint;
    float m_WallThickness = 0.114f;  // metres
    std::int32_t wallId = 0;
    engine::Ref<WallMarker> firstMarker;
    engine::Ref<WallMarker> secondMarker;
    bool m_IsScalingEnabled = false;
    engine::Ref<engine::TextMesh> m_WallMeasurementTextFront;
    engine::Ref<engine::TextMesh> m_WallMeasurementTextBack;

    FurnitureDraggable* GetFurnitureDraggable() const { return m_FurnitureDraggableLeft.Get(); }
    RotationController* GetRotationController() const { return m_RotationControllerLeft.Get(); }
    engine::Collider* Collider() const { return m_WallCollider.Get(); }
    float WallThickness() const { return m_WallThickness; }
    bool Scaling() const { return m_IsScalingEnabled; }
    void SetScaling(bool enabled);

    // Stretches the wall to `size` metres, tiles the slab's texture to match and relabels it.
    void SetWall(float size);
    void OnWallClicked();
    void ResetInteraction();
    // The label text for a length: one decimal and " m" ("3.5 m" for 3.46).
    static std::string LengthLabel(float size);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    engine::TextMesh* MakeLabel(const engine::SceneObject& anchor);
};

}  // namespace velmora
