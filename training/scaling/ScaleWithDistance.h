#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SphereCollider;
enum class DeviceOrientation;
}  // namespace engine

namespace velmora {

// Keeps a camera-facing marker readable: once a frame its object's local scale follows the
// distance to the active camera (initialScale × d / maxDistance × scaleFactor, each component
// clamped to [minScale, maxScale]) and the touch sphere handed to Init grows with it. From
// maxDistance on nothing changes: the object keeps its last scale. The factor is 10 in portrait
// and 20 in landscape, learnt from the hub's orientation event; until the first one it is 10.
// Added by the code that owns the marker (the tour annotations); without an active camera it
// does nothing.
class ScaleWithDistance : public engine::Component {
public:
    static constexpr float kPortraitFactor = 10.0f;
    static constexpr float kLandscapeFactor = 20.0f;

    float minScale = 1.0f;
    float maxScale = 5.0f;
    float maxDistance = 20.0f;
    engine::Vector3 initialScale{1.0f};
    float scaleFactor = kPortraitFactor;
    engine::Ref<engine::SphereCollider> sphereCollider;
    float colliderInitialRadius = 0.0f;

    // Holds the sphere and remembers its current radius as the radius at scale 1.
    void Init(engine::SphereCollider& sphere);
    void UpdateScale();
    void OnDeviceOrientationChanged(engine::DeviceOrientation deviceOrientation);

    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void Update() override { UpdateScale(); }

private:
    // A member delegate does not keep its object alive: removed again when disabled.
    void Listen(bool on);
};

}  // namespace velmora
