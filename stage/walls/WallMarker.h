#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A marker of the wall tool: the live one follows the aim, showing its floor visual on a floor
// and its wall visual against a wall; once placed it switches its own object and itself off.
// The wall tool owns the marker objects and destroys them when it clears or finishes.
class WallMarker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_MarkerFloor;
    engine::Ref<engine::SceneObject> m_MarkerWall;
    bool isMarkerPlaced = false;
    bool isMarkerHittingWall = false;

    void Update() override;

private:
    void TurnWallVisual();
};

}  // namespace velmora
