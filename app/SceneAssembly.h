#pragma once

#include <ostream>

namespace engine {
class Scene;
}

namespace velmora {
class LoadManager;
class VelmoraManager;
}  // namespace velmora

namespace velmora::app {

class ProjectOpener;

// The render layer of the dollhouse models, and the layers of the floors.
inline constexpr int kDollhouseLayer = 8;
inline constexpr int kFloorLayer = 9;
inline constexpr int kMeeplePlacementLayer = 10;

// Builds the application core's managers and platform components, in the order they depend on
// each other: the hub first, since the others subscribe to it when they are enabled.
void BuildCoreManagers(engine::Scene& scene);

// Names the layers and the tag that the space loader gives the models: "Dollhouse" for the whole
// dollhouse, "FloorLayer" and the tag "Floor" for real-scale floors, "MeeplePlacementSurface" for
// the dollhouse floors the meeple can be dropped on.
void DefineLayersAndTags();

// The content loaders (the shared fetcher and the space manager), then the stage with its model
// containers wired to the load manager, the AR anchoring and wall tool, and the camera rig.
void BuildContentLoading(engine::Scene& scene, LoadManager& loadManager, VelmoraManager& state);

// Opens the project with this id once the scene starts and writes what it loaded to `out`.
ProjectOpener& BuildProjectOpener(engine::Scene& scene, int projectId, std::ostream& out);

}  // namespace velmora::app
