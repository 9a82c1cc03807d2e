#pragma once

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "stage/gestures/DragTranslateInvertGesture.h"

namespace velmora {

// Makes the virtual camera on its own object follow and look at a proxy that a drag moves
// opposite to the finger, so the drag slides the view. When enabled it builds the proxy from
// `proxyTarget` (a template carrying a DragTranslateInvertGesture) at the camera's follow target
// and retargets the camera to it; when disabled it destroys the proxy and leaves the camera's
// targets as they are (on a destroyed proxy) until something sets new ones.
class CameraDragMoveGesture : public engine::Component {
public:
    engine::Prefab proxyTarget;
    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<engine::VirtualCameraBase> vcam;
    engine::Ref<engine::SceneObject> originalFollowTarget;
    engine::Ref<engine::SceneObject> originalLookAtTarget;
    engine::Ref<engine::SceneObject> target;  // the live proxy's object

    DragTranslateInvertGesture* proxy() const { return proxy_.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool SupportedCamera();

    engine::Ref<DragTranslateInvertGesture> proxy_;
};

}  // namespace velmora
