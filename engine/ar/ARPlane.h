#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// A detected plane: its object's pose is the plane's centre and orientation (normal along the
// object's up) and `boundary` the polygon in the plane's own x-z coordinates. A plane manager
// creates it under the trackables parent, with a renderer that shows the polygon.
class ARPlane : public Component {
public:
    std::vector<Vector2> boundary;

    Vector3 normal() const;
    // The distance along the ray to the plane when the ray meets it inside the polygon, from the
    // front or the back; none for a ray parallel to the plane or pointing away from it.
    std::optional<float> IntersectWithinPolygon(const Ray& ray) const;
    // Whether a point in the plane's x-z coordinates lies inside the polygon.
    bool ContainsLocal(const Vector2& point) const;
};

}  // namespace engine
