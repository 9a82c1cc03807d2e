#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "stage/interactables/RotationModeEnum.h"

namespace engine {
class Transform;
}  // namespace engine

namespace velmora {

class FurnitureController;

// The drag handle of an interactable: while enabled, a drag moves the object's wrapper (floor
// objects in the floor plane at their own height, wall objects along their wall while a short ray
// still finds it) and the release hands the wrapper's local pose to the command director, then the
// handle disables itself. Added disabled; the interaction menu's move button enables it.
class FurnitureDraggable : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IDragHandler {
public:
    // A wall object counts as facing along its wall's x axis within this many degrees of 90 or 270.
    static constexpr float kRightAngleTolerance = 1.0f;
    static constexpr float kWallProbeLength = 0.5f;

    std::vector<std::function<void()>> StartedDragging;  // nothing invokes them
    std::vector<std::function<void()>> StoppedDragging;  // nothing invokes them
    engine::Ref<engine::SceneObject> HostTransform;      // default: its own object
    float DistanceScale = 2.0f;
    engine::Ref<engine::SceneObject> linkedObject;
    engine::Ref<engine::SceneObject> dollhouseTemplate;  // default: its own object
    RotationModeEnum RotationMode = RotationModeEnum::Default;
    float PositionLerpSpeed = 0.2f;
    float RotationLerpSpeed = 0.2f;
    bool IsDraggingEnabled = true;
    bool isGazed = false;
    engine::Ref<FurnitureController> furnitreController;
    engine::Vector3 initialPosition{0.0f};
    float yAngle = 0.0f;
    float movementSpeed = 8.0f;
    int layerMask = ~0;
    float distance = 0.0f;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // True when yAngle is 90 or 270 degrees within the tolerance: the wrapper's local x is pinned.
    static bool FacesAlongX(float yAngle);

private:
    bool Inert();
    void DragOnWall(engine::SceneObject& wrapper, const engine::Vector3& point);
};

}  // namespace velmora
