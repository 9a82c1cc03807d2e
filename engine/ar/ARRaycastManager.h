#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class ARPlane;

// One hit of an AR raycast: the pose on the plane (the point, with the plane's orientation), the
// distance from the camera and the plane that was hit.
struct ARRaycastHit {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation();
    float distance = 0.0f;
    Ref<ARPlane> trackable;
};

// Raycasts from a screen point of the session origin's AR camera against the planes its plane
// manager has detected, inside their polygons. Sits on the session origin's object.
class ARRaycastManager : public Component {
public:
    // Clears `hits`, fills it nearest first and tells whether anything was hit. Without a camera
    // or a plane manager on the origin nothing is hit.
    bool Raycast(const Vector2& screenPoint, std::vector<ARRaycastHit>& hits) const;
};

}  // namespace engine
