#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace velmora {

// Prepares the scene when created: deactivates the listed objects and makes one top-level copy of
// each listed template, named exactly like the template.
class InitPlatform : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> destroyOnAwake;
    std::vector<engine::Prefab> instantiateOnAwake;

    void Awake() override;
};

}  // namespace velmora
