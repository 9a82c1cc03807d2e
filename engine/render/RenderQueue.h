#pragma once

#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

class Camera;
class Scene;

// Queues above 2500 are transparent: drawn blended, back to front, after the opaque ones.
inline constexpr int kFirstTransparentQueue = 2501;

// What the camera draws, in drawing order: every enabled renderer on an active object whose
// layer the camera draws, one item a sub-mesh with a material, by ascending render queue; within
// a transparent queue the farthest first, otherwise in scene order.
std::vector<DrawItem> CollectDrawItems(const Scene& scene, const Camera& camera);

}  // namespace engine
