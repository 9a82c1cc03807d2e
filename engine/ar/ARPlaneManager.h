#pragma once

#include <vector>

#include "engine/ar/ARPlane.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Plane detection, on while this component is enabled. It sits on the session origin's object;
// what the simulated room shows it is added through AddPlane while detection is on. Its planes
// stay when detection is switched off and go when the session is reset.
class ARPlaneManager : public Component {
public:
    // How a plane's polygon is drawn; null: a translucent light blue.
    MaterialPtr planeMaterial;

    const std::vector<Ref<ARPlane>>& trackables() const { return trackables_; }
    // Live planes only (destroyed ones are dropped from the list first).
    std::size_t trackableCount();

    // A new plane at a pose in session space; refused (null) while detection is off.
    ARPlane* AddPlane(const Vector3& position, const Quaternion& rotation, std::vector<Vector2> boundary);
    void SetTrackablesActive(bool active);
    // Destroys every plane's object (at frame end) and forgets them.
    void RemoveAllTrackables();

private:
    void Prune();

    std::vector<Ref<ARPlane>> trackables_;
};

}  // namespace engine
