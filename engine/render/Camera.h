#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// A perspective view from its object's pose (looking along +Z, Y up). Screen coordinates are
// pixels with the origin at the bottom left of the screen; the camera draws into `pixelRect`,
// its normalised viewport `rect` applied to the screen size (Device::ScreenWidth/Height).
// Enabled cameras draw by ascending `depth`, each over what the ones before drew.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit i set: objects on layer i are drawn

    // The first enabled camera whose object is active and tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects in drawing order (by depth, ties in enabling order).
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    float aspect() const;
    Matrix4 worldToCameraMatrix() const;  // view: world to camera space (+Z forward)
    Matrix4 projectionMatrix() const;     // camera space to clip space, depth -1..1

    // x, y in screen pixels; z the distance in world units in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at screen position (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // A ray from the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    void Unregister();
};

}  // namespace engine
