/*
 * Shared fixture for the camera tests: it owns an engine whose scene holds one object with a real
 * camera and a brain. Tests add virtual cameras with Place, advance time with Frame and compare
 * the resulting vectors with ExpectNear.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine::test {

// Compares each component with an absolute tolerance and goes on after a mismatch, so one failure
// shows all the components that differ.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A scene with one brain on a real camera, and helpers that place virtual cameras.
class CameraTestScene : public ::testing::Test {
protected:
    CameraTestScene() {
        SceneObject& object = scene().CreateObject("Brain");
        camera = &object.AddComponent<Camera>();
        brain = &object.AddComponent<CameraBrain>();
    }

    Scene& scene() { return engine.scene(); }
    void Frame(float dt = 0.1f) { engine.Step(dt); }

    VirtualCamera& Place(const std::string& name, const Vector3& position, int priority = 10,
                         float fieldOfView = 60.0f) {
        SceneObject& object = scene().CreateObject(name);
        object.transform().SetPosition(position);
        auto& vcam = object.AddComponent<VirtualCamera>();
        vcam.priority = priority;
        vcam.lens.fieldOfView = fieldOfView;
        // The scene owns the camera; a test removes it by destroying its game object.
        return vcam;
    }

    // Declared first, so it exists before the constructor body fills the scene. The pointers below
    // refer to components inside it.
    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace engine::test
