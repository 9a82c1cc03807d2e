/*
 * Gives physics tests a live engine, a shortcut to its scene and a helper that places sized boxes
 * on a chosen layer.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"

namespace physics_test {

// A running engine whose scene the physics queries see.
class PhysicsScene : public ::testing::Test {
protected:
    engine::SceneObject& MakeBox(const std::string& name, const engine::Vector3& position,
                                 const engine::Vector3& size = engine::Vector3(1.0f), int layer = 0) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }

    // Must stay declared before scene: members are initialised in order, and the reference is
    // taken from this engine.
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
};

}  // namespace physics_test
