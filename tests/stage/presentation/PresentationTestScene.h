#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace velmora::test {

using engine::Vector3;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A bare engine stepped by hand, with helpers for a main camera and boxes that render.
class PresentationTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    engine::Scene& scene() { return engine.scene(); }
    void Frame(float dt = kFrame) { engine.Step(dt); }

    engine::Camera& MainCamera(const Vector3& position) {
        engine::SceneObject& object = scene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition(position);
        return object.AddComponent<engine::Camera>();
    }
    // A box of the given size drawn with one material, centred on its object.
    engine::MeshRenderer& Box(engine::SceneObject& object, const Vector3& size,
                              const std::string& material = "Box") {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->positions = {-size / 2.0f, size / 2.0f};
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(mesh);
        auto shared = std::make_shared<engine::Material>();
        shared->name = material;
        renderer.materials.push_back(shared);
        return renderer;
    }

    engine::Engine engine;
};

}  // namespace velmora::test
