#pragma once

namespace engine {
class Scene;
}

namespace velmora {
class AnnotationManager;
}

namespace velmora::app {

// Builds the hover-annotation manager with its scene content in the shell's look: the label
// template (a world-space card with the part's name and the expand toggle, an animator that pops
// it in and shrinks it away on "Deactivate" before it returns to the pool, facing the camera),
// the pool, the sub-annotation point template (a small marker with a collider), the one sub-label
// and the highlight material. Call once, before the first space loads.
AnnotationManager& BuildHoverAnnotations(engine::Scene& scene);

}  // namespace velmora::app
