#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// Turns its object, about the vertical only, to look at a point 100 units from the main camera
// (taken at the object's height) along the line from the camera through the object: near objects
// thus face away from the camera horizontally. Without a main camera it does nothing.
class CustomBillboardParent : public engine::Component {
public:
    static constexpr float kLookDistance = 100.0f;

    void Update() override;
};

}  // namespace velmora
