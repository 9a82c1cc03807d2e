#pragma once

namespace engine {
class Scene;
}

namespace velmora::app {

// Builds the application core's managers and platform components, in the order they depend on
// each other: the hub first, since the others subscribe to it when they are enabled.
void BuildCoreManagers(engine::Scene& scene);

}  // namespace velmora::app
