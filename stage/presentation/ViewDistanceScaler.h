#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace velmora {

// Scales its object with its distance from the main camera, so that it keeps about the size it
// has at IntendedViewDistance. When it first awakes it puts its object under a new node,
// "ScaleWithDistance target" (made under the object's old parent, in the object's place), and
// scales that node, never the object itself; the node stays when the component goes. Without a
// main camera the scale is 1.
class ViewDistanceScaler : public engine::Component {
public:
    static constexpr const char* kScaleTargetName = "ScaleWithDistance target";

    engine::Ref<engine::SceneObject> scaleTarget;
    float lastRescaleAmount = 1.0f;
    float IntendedViewDistance = 5.0f;
    float MinScale = 0.1f;
    float MaxScale = 10.0f;
    bool RescaleEveryFrame = true;
    float RescaleWarp = 1.0f;
    bool rescalingEveryFrame = false;  // true while the rescaling task runs

    // The scale for a viewing distance: clamp((D + (m - D) * warp) / D, MinScale, MaxScale).
    float ScaleFor(float distance) const;
    void SetRescaleEveryFrame(bool everyFrame);

    void Awake() override;
    void OnEnable() override;

private:
    void Rescale();
    engine::Task RescaleEachFrame();
};

}  // namespace velmora
