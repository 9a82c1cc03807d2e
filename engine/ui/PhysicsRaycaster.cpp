/*
 * Casts a ray from the camera through the pointer and appends one result for each solid collider
 * hit. Results already in the vector are kept, so several raycasters can fill the same one.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

const Camera* PhysicsRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera();
    // Without an enabled camera, or with the pointer outside its pixel rectangle, nothing is
    // added.
    if (!camera || !camera->isActiveAndEnabled() || !camera->pixelRect().Contains(eventData.position))
        return;
    const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position, 0.0f));
    // A layer must be set in both masks to be hit.
    const int mask = eventMask & static_cast<int>(camera->cullingMask);
    for (const RaycastHit& hit : Physics::RaycastAll(ray.origin, ray.direction, maxRayDistance, mask)) {
        // Trigger volumes sense who is inside; a pointer passes through them.
        Collider* collider = hit.collider.Get();
        if (!collider || collider->isTrigger)
            continue;
        RaycastResult result;
        result.gameObject = &collider->gameObject();
        result.module = this;
        result.tier = RaycastResult::Tier::Physics;
        result.distance = hit.distance;
        // Counts entries from earlier raycasters too, so the index keeps rising across the shared
        // vector.
        result.index = static_cast<int>(results.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = eventData.position;
        results.push_back(result);
    }
}

}  // namespace engine
