#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

// Finds the colliders on the layers of eventMask (and of the camera's culling mask) under a
// pointer, along the ray of the camera on its object, nearest first.
class PhysicsRaycaster : public BaseRaycaster {
public:
    int eventMask = ~0;
    float maxRayDistance = 1000.0f;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const Camera* eventCamera() const override;
};

}  // namespace engine
