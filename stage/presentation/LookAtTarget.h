#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// A screen-plane pointer: while it has a target it turns about z (in the x-y plane of world
// positions) to point at the target and shows its arrow while the target lies farther than
// m_TargetDirectionOffset to either side. It logs the offset to the target every frame.
class LookAtTarget : public engine::Singleton<LookAtTarget> {
public:
    engine::Ref<engine::SceneObject> m_Target;
    engine::Ref<engine::SceneObject> selfAnchor;  // its own object, taken at start
    engine::Ref<engine::SceneObject> m_Directioin;
    float m_TargetDirectionOffset = 0.0f;
    bool isTarget = false;
    float targetDirection = 0.0f;  // not used
    float xDirection = 0.0f;       // not used
    float _xDirection = 0.0f;      // not used

    void SetTarget(engine::SceneObject* target);

    void Start() override;
    void Update() override;
};

}  // namespace velmora
