/*
 * Turns an object with the device attitude, under a parent created at start. Start must store the
 * container before it calls EnableGyro, because EnableGyro rotates the container only when the
 * reference is set. EnableGyro also keeps the sensor pointer and the correction in rot, which
 * Update combines with the attitude each frame.
 */
#include "stage/camera/GyroScopeCheck.h"

#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

std::string Format(const engine::Vector3& v) {
    char text[96];
    // snprintf stops at the buffer size, so very large coordinates give a shortened text, not an
    // overrun.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

std::string Format(const engine::Quaternion& q) {
    char text[128];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w);
    return text;
}

}  // namespace

void GyroScopeCheck::Start() {
    engine::Log::Info(std::string("Is gyro Available :") +
                      (engine::Input::gyroSupported() ? "True" : "False"));
    engine::SceneObject& container = gameObject().scene().CreateObject("Camera Container");
    container.transform().SetPosition(transform().position());
    gameObject().SetParent(&container);
    cameraContainer = container;
    gyroEnabled = EnableGyro();
}

bool GyroScopeCheck::EnableGyro() {
    // Leaving here keeps gyroscope null, and Update then returns before it turns or logs anything.
    if (!engine::Input::gyroSupported())
        return false;
    gyroscope = &engine::Input::gyro();
    // The attitude only moves while the sensor is on.
    gyroscope->enabled = true;
    gyroEnabled = true;
    if (cameraContainer)
        cameraContainer->transform().SetRotation(engine::Euler({90.0f, 90.0f, 0.0f}));
    // This is a half turn about Z.
    rot = engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f);  // w 0, z 1
    return true;
}

void GyroScopeCheck::Update() {
    if (!gyroEnabled || !gyroscope)
        return;
    // The rotation is local, so the container's fixed turn applies on top: the world rotation is
    // container, then attitude, then rot, multiplied in that order.
    transform().SetLocalRotation(gyroscope->attitude * rot);
    engine::Log::Info("camera orientation 1" + Format(transform().position()));
    engine::Log::Info("camera orientation 2" + Format(transform().rotation()));
    if (cameraContainer) {
        engine::Log::Info("camera orientation 3" + Format(cameraContainer->transform().position()));
        engine::Log::Info("camera orientation 3" + Format(cameraContainer->transform().rotation()));
    }
}

}  // namespace velmora
