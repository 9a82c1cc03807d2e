#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Scene;

// Finds what lies under a pointer for the EventSystem: the UI of one canvas, or the colliders
// seen by one camera.
class BaseRaycaster : public Component {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual const Camera* eventCamera() const = 0;

    // The active, enabled raycasters of a scene.
    static std::vector<BaseRaycaster*> All(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
