#pragma once

namespace engine {
class Scene;
}

namespace velmora {
class LoadManager;
class PlayspaceManager;
class VelmoraManager;
}  // namespace velmora

namespace velmora::app {

// Builds the stage of the loaded space: the playspace with its shared collection; under it the
// table-top stage (table, ring, dollhouse ring sprite, the dollhouse container, and the meeple group
// with the roaming meeple, the current-floor marker and the remote-marker holder) and the
// real-scale and catalogue containers, which become the load manager's containers; the table-top
// height controller; the furniture, target and meeple registries; and the command director, the
// relay client and the remote-user manager unless the scene has them already. The roaming meeple
// is a small figure of boxes whose forward points down, so that its drop ray falls onto the floor
// beneath it. Returns the playspace, also set as the state holder's playspaceManager.
PlayspaceManager& BuildStage(engine::Scene& scene, LoadManager& loadManager, VelmoraManager& state);

}  // namespace velmora::app
