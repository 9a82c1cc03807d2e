#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/engine/gestures/TouchTestScene.h"

namespace velmora::test {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A virtual camera of a third kind, which the camera gestures do not support.
class DollyCamera : public engine::VirtualCameraBase {
public:
    std::string_view typeName() const override { return "DollyCamera"; }
    engine::CameraPose UpdatePose(float /*deltaTime*/) override { return CurrentPose(); }
};

// The touch screen with a main camera at the origin looking along +Z, and the engine log's
// errors and warnings recorded.
class GestureTestScene : public engine::test::TouchTestScene {
protected:
    static constexpr Vector2 kCentre{400, 300};

    GestureTestScene() {
        engine::SceneObject& cameraObject = scene().CreateObject("MainCamera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::Log::MessageReceived().Add(record);
    }
    ~GestureTestScene() override { engine::Log::MessageReceived().Remove(record); }

    bool Logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }

    // Two fingers mirrored about the screen centre, `from` and then `to` pixels from it.
    void Pinch(float from, float to) {
        Press(kCentre + Vector2(from, 0), KeyCode::LeftControl);
        MoveTo(kCentre + Vector2(to, 0));
    }

    engine::Camera* camera = nullptr;
    std::vector<std::string> lines;
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> record =
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Warning)
                lines.push_back(message);
        };
};

}  // namespace velmora::test
