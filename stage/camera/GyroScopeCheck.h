#pragma once

#include "engine/input/Gyroscope.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A gyroscope probe on a camera: at start it puts its object under a new "Camera Container" and,
// when the device has a gyroscope, switches the sensor on and turns the object with the device
// attitude once a frame, logging the poses. Without a gyroscope it logs that and does nothing. A
// scene component; the container it creates belongs to the scene.
class GyroScopeCheck : public engine::Component {
public:
    engine::Gyroscope* gyroscope = nullptr;  // the device gyroscope once taken into use
    bool gyroEnabled = false;
    engine::Ref<engine::SceneObject> cameraContainer;
    engine::Quaternion rot = engine::IdentityRotation();

    void Start() override;
    void Update() override;
    // Whether the gyroscope was taken into use; its sensor is on when this is true.
    bool EnableGyro();
};

}  // namespace velmora
