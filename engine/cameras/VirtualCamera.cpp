/*
 * Places the camera at its follow target plus the offset, then aims, since the aim depends on the
 * new position.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/scene/Transform.h"

namespace engine {

CameraPose VirtualCamera::UpdatePose(float /*deltaTime*/) {
    if (const SceneObject* target = follow.Get(); target && followsTarget)
        transform().SetPosition(target->transform().position() + followOffset);
    AimAtLookAt();
    return CurrentPose();
}

}  // namespace engine
