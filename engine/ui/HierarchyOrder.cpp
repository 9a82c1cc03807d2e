#include "engine/ui/HierarchyOrder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Sibling indices from the scene root down to the object.
std::vector<int> HierarchyPath(const SceneObject& object) {
    std::vector<int> path;
    for (const SceneObject* node = &object; node; node = node->parent())
        path.push_back(node->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

bool HierarchyLess(const SceneObject& a, const SceneObject& b) {
    // A parent (a prefix of the child's path) comes first, as lexicographic order has it.
    return HierarchyPath(a) < HierarchyPath(b);
}

}  // namespace engine
