#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// An object template: a name and a function that builds the object's components and children.
struct Prefab {
    std::string name;
    std::function<void(SceneObject&)> build;
    bool active = true;
};

}  // namespace engine
