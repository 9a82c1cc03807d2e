#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

class FurnitureController;

// The rotate handle of an interactable: while enabled, each drag event whose pointer moved more
// than kStepPixels sideways from the last reference turns the wrapper a quarter of a right angle
// about its vertical (against the drag's direction); the release hands the wrapper's local pose to
// the command director, then the handle disables itself. Added disabled; the menu enables it.
class RotationController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr float kStepPixels = 5.0f;

    float RotateSpeed = 1.0f;
    float RotationFactor = 45.0f;
    engine::Quaternion lastRotation = engine::IdentityRotation();
    bool rotatingEnabled = true;  // not read
    float lastThreshold = 0.0f;
    engine::Ref<FurnitureController> furnitreController;
    engine::Vector3 InitialPos{0.0f};

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void SetRotating(bool enabled) { rotatingEnabled = enabled; }
    void Rotate(const engine::Quaternion& rotation);

private:
    FurnitureController* Controller();
};

}  // namespace velmora
