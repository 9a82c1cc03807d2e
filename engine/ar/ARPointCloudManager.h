#pragma once

#include <vector>

#include "engine/ar/ARPointCloud.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Point-cloud detection, on while this component is enabled; the counterpart of ARPlaneManager
// for feature points.
class ARPointCloudManager : public Component {
public:
    static constexpr float kPointSize = 0.02f;  // metres, side of the square drawn per point

    // How the points are drawn; null: an opaque orange.
    MaterialPtr pointMaterial;

    const std::vector<Ref<ARPointCloud>>& trackables() const { return trackables_; }
    std::size_t trackableCount();

    // A new cloud of session-space points; refused (null) while detection is off.
    ARPointCloud* AddPointCloud(std::vector<Vector3> positions);
    void SetTrackablesActive(bool active);
    void RemoveAllTrackables();

private:
    void Prune();

    std::vector<Ref<ARPointCloud>> trackables_;
};

}  // namespace engine
