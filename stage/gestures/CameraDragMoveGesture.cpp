/*
 * Puts a draggable proxy between the virtual camera and its follow target. OnEnable must read the
 * camera's targets before it replaces them, because the proxy takes its starting pose from the
 * follow target. Each enable builds a new proxy, which the matching disable destroys.
 */
#include "stage/gestures/CameraDragMoveGesture.h"

#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace velmora {

bool CameraDragMoveGesture::SupportedCamera() {
    // A dynamic_cast of null yields null, so a missing camera is reported too, and a true result
    // means vcam can be dereferenced.
    const engine::VirtualCameraBase* camera = vcam.Get();
    if (dynamic_cast<const engine::VirtualCamera*>(camera) ||
        dynamic_cast<const engine::FreeLookRig*>(camera))
        return true;
    engine::Log::Error("CameraDragMoveGesture is supported on VirtualCamera and FreeLookRig only.");
    return false;
}

void CameraDragMoveGesture::OnEnable() {
    vcam = GetComponent<engine::VirtualCameraBase>();
    if (SupportedCamera()) {
        originalFollowTarget = vcam->follow;
        originalLookAtTarget = vcam->lookAt;
    }
    // Without a follow target the proxy starts at the world origin, unrotated.
    const engine::SceneObject* from = originalFollowTarget.Get();
    const engine::Vector3 start = from ? from->transform().position() : engine::Vector3(0.0f);
    const engine::Quaternion facing = from ? from->transform().rotation() : engine::IdentityRotation();
    engine::SceneObject& made =
        gameObject().scene().Instantiate(proxyTarget, start, engine::IdentityRotation());
    // If the template lacks the gesture, proxy_ stays empty and the camera still gets the new
    // object as its target.
    proxy_ = made.GetComponent<DragTranslateInvertGesture>();
    if (!sceneCamera) {
        engine::Log::Warning("<b>Scene Camera</b> is <i>NULL</i> in CameraDragMoveGesture");
    } else if (proxy_) {
        proxy_->Camera = sceneCamera;
    }
    target = made;
    made.SetName(proxyTarget.name);
    // The instance was created unrotated; the follow target's facing is applied here.
    made.transform().SetPositionAndRotation(start, facing);
    if (SupportedCamera()) {
        vcam->follow = target;
        vcam->lookAt = target;
    }
}

void CameraDragMoveGesture::OnDisable() {
    if (target)
        gameObject().scene().Destroy(target.Get());
}

}  // namespace velmora
