#pragma once

#include <optional>

#include "content_loading/records/SpaceAssetData.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

// Watches the active camera once a frame while enabled: a camera farther than the walk-through
// manager's detection radius from the last grid point makes one step in the direction of the move.
// Steps are taken in free-look mode only, where the viewer walks the real-scale model; the orbit
// and AR cameras move around the dollhouse and the room, not through the grid. The manager
// enables it for spaces that list panoramas.
class PanoramaDetector : public engine::Component {
public:
    engine::Vector3 PreviousPosition() const { return previousPosition_; }
    void SetPreviousPosition(const engine::Vector3& position) { previousPosition_ = position; }

    void OnSpaceLoadComplete(const SpaceAssetData& space);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen(bool on);

    engine::Vector3 previousPosition_{0.0f};
};

// The world position of the camera that renders the view now, if there is one.
std::optional<engine::Vector3> ActiveCameraPosition();
// True while the rig is in free-look mode.
bool InFreeLookMode();

}  // namespace velmora
