#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// What a virtual camera hands its brain each frame: where a real camera should stand, where it
// should look and its vertical field of view (degrees).
struct CameraPose {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation();
    float fieldOfView = 60.0f;
};

// The lens of a virtual camera: what it sets on the real camera it drives.
struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees
};

// A camera that renders nothing itself: it describes a view that a CameraBrain puts on a real
// Camera. It is live while it is enabled and its object active; of the live cameras of a scene,
// the brain shows the one of highest priority (the most recently enabled on a tie). Its object's
// transform is the view's pose: the kinds below move that transform toward their targets when
// their brain asks for the pose, so scripts may also place it directly.
//
// The follow and look-at targets are scene objects read each frame; a destroyed target reads as
// none and the camera then keeps its last pose. Nothing is owned: the scene owns the camera.
class VirtualCameraBase : public Component {
public:
    LensSettings lens;
    int priority = 10;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;

    // The kind's name as written in messages ("VirtualCamera", "FreeLookRig").
    virtual std::string_view typeName() const = 0;

    // Moves the transform toward the targets for this frame and returns the resulting view.
    // The brain calls it once a frame for the camera it shows.
    virtual CameraPose UpdatePose(float deltaTime) = 0;
    // The view as it stands, without moving anything.
    CameraPose CurrentPose() const;

    // The live camera a brain of this scene shows: highest priority, then latest enabled; null
    // when none is live.
    static VirtualCameraBase* HighestLive(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCameraBase() override;

protected:
    // Turns the transform toward the look-at target, when there is one.
    void AimAtLookAt();

private:
    void Unregister();

    std::uint64_t activationOrder_ = 0;
};

}  // namespace engine
