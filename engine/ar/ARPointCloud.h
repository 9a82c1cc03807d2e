#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A detected point cloud: feature points in its object's space. A point-cloud manager creates it
// under the trackables parent, with a renderer that shows each point as a small square.
class ARPointCloud : public Component {
public:
    std::vector<Vector3> positions;
};

}  // namespace engine
