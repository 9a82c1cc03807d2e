#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "stage/presentation/PivotAxis.h"

namespace velmora {

// Turns its object every frame so that the object's front (the side facing negative forward)
// shows to `targetTransform`, within the constraint of `pivotAxis`. The scene or the code that
// adds it owns it; the camera rig retargets every listed billboard when the viewing mode changes.
// Without a target, or with the target too close for a direction, the rotation is left as it is.
// Being switched on does nothing by itself: the next frame's update turns the object.
class Billboard : public engine::Component {
public:
    velmora::PivotAxis pivotAxis = velmora::PivotAxis::XY;
    engine::Ref<engine::SceneObject> targetTransform;  // the node the object turns away from

    engine::SceneObject* TargetTransform() const { return targetTransform.Get(); }
    void SetTargetTransform(engine::SceneObject* target) { targetTransform = target; }
    void SetTargetTransform(engine::Transform& target) { targetTransform = &target.gameObject(); }

    void Update() override;
};

}  // namespace velmora
