#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// A scene with one screen-space canvas on a screen of the given size.
class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Device::Reset();
        Device::SetScreenSize(800, 600);
        canvasObject = &scene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        Layout();
    }
    void TearDown() override { Device::Reset(); }

    Scene& scene() { return engine.scene(); }
    void Layout() { Canvas::UpdateAll(scene()); }

    RectTransform& Child(SceneObject& parent, const std::string& name,
                         const Vector2& size = {100.0f, 100.0f}) {
        return RectTransform::Create(parent, name, size);
    }
    RectTransform& Child(const std::string& name, const Vector2& size = {100.0f, 100.0f}) {
        return Child(*canvasObject, name, size);
    }

    // Declared before the engine so that handlers writing to it while the scene tears down find it.
    std::vector<std::string> log;
    Engine engine;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::test
