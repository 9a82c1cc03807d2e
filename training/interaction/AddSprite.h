#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace velmora {

// The hoop marker of a task target: at start it copies the marker template (a sprite quad, the
// playspace's goForHoop) into a child of its object, lying flat (turned 90 degrees about x in world
// space; 180 for the node "$Ref11", whose marker faces the other way). The marker is the object's
// child and goes with it; the runner destroys both this component and the marker when the training
// closes. A template without a sprite renderer gives an empty marker object.
class AddSprite : public engine::Component {
public:
    static constexpr const char* kFlippedNode = "$Ref11";

    engine::Ref<engine::BoxCollider> _boxCol;
    engine::Ref<engine::SceneObject> _sprite;  // the template until start, then the marker made from it
    bool finishedAdding = false;

    void Start() override;
    void OnDestroy() override;

    // The world rotation a marker on a node of that name takes, as Euler angles in degrees.
    static engine::Vector3 MarkerEulerAngles(std::string_view nodeName);
};

}  // namespace velmora
