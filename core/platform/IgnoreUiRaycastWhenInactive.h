#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
}

namespace velmora {

// A UI raycast filter: the element takes hits only while its object is active in the hierarchy.
class IgnoreUiRaycastWhenInactive : public engine::Component {
public:
    bool IsRaycastLocationValid(const engine::Vector2& /*screenPoint*/,
                                const engine::Camera* /*eventCamera*/) const {
        return gameObject().activeInHierarchy();
    }
};

}  // namespace velmora
