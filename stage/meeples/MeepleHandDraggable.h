#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "stage/interactables/RotationModeEnum.h"

namespace engine {
class Transform;
}  // namespace engine

namespace velmora {

// The drag handle of the roaming meeple: dragged across the dollhouse it follows the pointer at its
// own height; released, it casts down from its first child onto the meeple placement surface and,
// on a hit, asks the command director for a group teleport to that point; then it snaps back to its
// origin. Ignored on a head-mounted display.
class MeepleHandDraggable : public engine::Component,
                            public engine::IPointerUpHandler,
                            public engine::IPointerDownHandler,
                            public engine::IMouseHandler,
                            public engine::IFocusHandler {
public:
    static constexpr float kRayLength = 50.0f;

    std::vector<std::function<void()>> StartedDragging;
    std::vector<std::function<void()>> StoppedDragging;
    engine::Ref<engine::SceneObject> HostTransform;  // default: its own object
    float DistanceScale = 2.0f;
    RotationModeEnum RotationMode = RotationModeEnum::Default;
    float PositionLerpSpeed = 0.2f;
    float RotationLerpSpeed = 0.2f;
    bool IsDraggingEnabled = true;
    int floorLayer = 1024;  // layer 10, "MeeplePlacementSurface"
    bool isDragging = false;
    bool isGazed = false;

    void Start() override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnMouseDrag() override;
    void OnFocusEnter() override;
    void OnFocusExit() override;

    void PuckPlaced();
    static engine::Vector3 GetHandPivotPosition(const engine::Transform& camera);
    // The drag step for a pointer at a screen position: follows the first hit along the active
    // camera's ray that is not the meeple itself, keeping the meeple's height.
    void DragTo(const engine::Vector2& screenPosition);

private:
    bool IsOwnCollider(const engine::RaycastHit& hit) const;
};

}  // namespace velmora
