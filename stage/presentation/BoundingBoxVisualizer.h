#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Every frame moves and scales its object to the world box around the renderers of `source`,
// so a unit cube on the object outlines the source. Without a source it does nothing.
class BoundingBoxVisualizer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> source;

    void Update() override;
};

}  // namespace velmora
