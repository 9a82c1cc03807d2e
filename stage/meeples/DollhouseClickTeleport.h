#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

// Double tap on a dollhouse floor: in orbit mode it teleports the viewer to the tapped point and
// flies the camera into free look; in AR mode it only teleports. The space loader adds one to each
// dollhouse floor surface; of all of them, one acts per double tap, in the frame the second tap
// begins.
class DollhouseClickTeleport : public engine::Component {
public:
    static constexpr float kRayLength = 500.0f;

    int floorLayer = 1024;  // layer 10, "MeeplePlacementSurface": the dollhouse floors

    void Start() override;
    void Update() override;

    // The two teleports for a double tap at a screen position; each returns whether it teleported.
    bool FreeLookTeleport(const engine::Vector2& screenPosition);
    bool ARSelfTeleport(const engine::Vector2& screenPosition);

private:
    std::optional<engine::Vector3> CastFloor(const engine::Vector2& screenPosition) const;

    long handledFrame_ = -1;  // the frame whose double tap this floor took
};

}  // namespace velmora
