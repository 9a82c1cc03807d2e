#pragma once

namespace engine {

class SceneObject;

// True when a comes before b in a depth-first, parent-first walk of the scene (the order in which
// UI draws: later objects on top).
bool HierarchyLess(const SceneObject& a, const SceneObject& b);

}  // namespace engine
