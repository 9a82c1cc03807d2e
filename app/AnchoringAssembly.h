#pragma once

namespace engine {
class Scene;
}

namespace velmora {
class ARAnchorPlacementManager;
}  // namespace velmora

namespace velmora::app {

// The physics layer of drawn walls ("Wall"): the marker tool aims at it and the interactables
// hang wall objects on it.
inline constexpr int kWallLayer = 11;

// Builds the AR side of the stage and the wall tool:
//  - "AR Session" (the session; the device counts as AR-capable as the configuration says) and
//    "AR Session Origin" with the AR camera, the trackables parent, the plane, point-cloud and
//    raycast managers and the anchoring manager, and the drawn room the simulated device films;
//  - the two anchor markers and the line between them;
//  - the wall tool: its marker and wall templates, the wall menu, the root of the length labels and
//    the free-look panel with the draw toggle and the place and clear buttons.
// Needs the hub, the configuration holder and the playspace built first: the anchoring manager
// takes the shared collection when the scene starts. Creates the scene's EventSystem when there is
// none yet, since the wall controls are UI.
ARAnchorPlacementManager& BuildAnchoring(engine::Scene& scene);

}  // namespace velmora::app
