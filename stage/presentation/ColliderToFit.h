#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Fits an object's box collider (added when it has none) around the renderers of the object and
// its active descendants: centre and size in world units, the object's rotation and scale not
// undone. Without renderers the collider gets zero centre and size.
class ColliderToFit : public engine::Component {
public:
    static void FitColliderToChildren(engine::SceneObject& parentObject);
};

}  // namespace velmora
