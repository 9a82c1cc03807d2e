/*
 * Keeps one shared list of enabled cameras and converts points between world space and screen
 * pixels. OnEnable and OnDisable maintain the list, which main and allCameras filter again by
 * active state and tag. The conversions all start from pixelRect and the object's pose, computed
 * afresh at each call, so nothing has to be invalidated when the screen, viewport or transform
 * changes.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Enabled cameras in enabling order.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::~Camera() {
    // The list holds raw pointers, so a camera must leave it before its memory goes.
    Unregister();
}

void Camera::OnEnable() {
    // Removing first prevents a duplicate entry if this runs twice, and moves the camera to the
    // end of the enabling order.
    Unregister();
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Unregister();
}

void Camera::Unregister() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras()) {
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : EnabledCameras()) {
        if (camera->isActiveAndEnabled())
            cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const float width = static_cast<float>(Device::ScreenWidth());
    const float height = static_cast<float>(Device::ScreenHeight());
    // On a 1920 x 1080 screen, rect {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
    return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& pose = transform();
    // Scale is left out, so scaling the object doesn't distort the view.
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4{1.0f}, pose.position()) * glm::mat4_cast(pose.rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    const Rect pixels = pixelRect();
    // A point in the camera's own plane has no projection; dividing by w would give infinities.
    if (clip.w == 0.0f)
        return {pixels.center(), 0.0f};
    const Vector2 ndc = Vector2(clip) / clip.w;
    // Maps -1..1 onto the viewport: ndc x 0.5 in an 800 pixel wide rect at x 0 gives 600. The z is
    // the view distance, not clip depth, so ScreenToWorldPoint can take the result back.
    return {pixels.x + (ndc.x + 1.0f) * 0.5f * pixels.width, pixels.y + (ndc.y + 1.0f) * 0.5f * pixels.height,
            view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // Half the view's height at distance 1: about 0.577 for 60 degrees, so 5.77 units at distance
    // 10.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width * 2.0f - 1.0f : 0.0f;
    const float ndcY = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height * 2.0f - 1.0f : 0.0f;
    const Vector3 local{ndcX * halfHeight * aspect() * screen.z, ndcY * halfHeight * screen.z, screen.z};
    const Transform& pose = transform();
    return pose.position() + pose.rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // Distance is measured along the forward axis, so away from the centre the difference of the
    // two points is longer than 1.
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace engine
