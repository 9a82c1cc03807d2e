#pragma once

namespace engine {
class Scene;
}

namespace velmora {
class PanoramaManager;
}

namespace velmora::app {

// Builds the walk-through manager and its detector with the panorama sphere: a holder under the
// manager and, in it, an inside-out sphere around the viewer with an unlit material that the
// fades tint, drawn over the model's opaque surfaces. Call once, before the first space loads.
PanoramaManager& BuildWalkthrough(engine::Scene& scene);

}  // namespace velmora::app
