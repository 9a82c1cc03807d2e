/*
 * Keeps one list of enabled raycasters for all scenes and defines how their hits are ranked.
 * OnEnable and OnDisable maintain the list, All filters it by scene, and RaycastComparer sorts the
 * hit that should win to the front.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<BaseRaycaster*>& EnabledRaycasters() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

// A subclass that overrides this has to call it, or All will not find it.
void BaseRaycaster::OnEnable() {
    EnabledRaycasters().push_back(this);
}

// An override has to call this too, or the list keeps a pointer to a destroyed object.
void BaseRaycaster::OnDisable() {
    std::erase(EnabledRaycasters(), this);
}

std::vector<BaseRaycaster*> BaseRaycaster::All(const Scene& scene) {
    std::vector<BaseRaycaster*> found;
    for (BaseRaycaster* raycaster : EnabledRaycasters()) {
        if (&raycaster->gameObject().scene() == &scene && raycaster->isActiveAndEnabled())
            found.push_back(raycaster);
    }
    return found;
}

// Null when the raycaster no longer exists or uses no camera.
const Camera* RaycastResult::eventCamera() const {
    const BaseRaycaster* raycaster = module.Get();
    return raycaster ? raycaster->eventCamera() : nullptr;
}

// The tier outranks everything else. Within one, higher orders and depths come first, as do
// smaller distances.
bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    if (a.tier != b.tier)
        return a.tier < b.tier;
    switch (a.tier) {
        case RaycastResult::Tier::ScreenUI:
            if (a.canvasOrder != b.canvasOrder)
                return a.canvasOrder > b.canvasOrder;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            break;
        case RaycastResult::Tier::WorldUI:
            if (a.sortingOrder != b.sortingOrder)
                return a.sortingOrder > b.sortingOrder;
            if (a.canvasDistance != b.canvasDistance)
                return a.canvasDistance < b.canvasDistance;
            if (a.canvasOrder != b.canvasOrder)
                return a.canvasOrder > b.canvasOrder;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            break;
        case RaycastResult::Tier::Physics:
            if (a.distance != b.distance)
                return a.distance < b.distance;
            break;
    }
    // Settles full ties by the smaller index.
    return a.index < b.index;
}

}  // namespace engine
