#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/device/Device.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// A screen of 800 x 600 pixels with one screen-space canvas and an EventSystem reading the mouse,
// driven by fed mouse and key events as the desktop drives touches: the left button is one
// finger, Ctrl at the press makes a two-finger pinch mirrored about the screen centre (400, 300),
// Shift a two-finger drag.
class TouchTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    TouchTestScene() {
        Input::Reset();
        Fingers::Reset();
        Device::SetScreenSize(800, 600);
        Input::Install(engine);
        Fingers::Install(engine);
        canvasObject = &scene().CreateObject("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        events = &scene().CreateObject("EventSystem").AddComponent<EventSystem>();
    }
    ~TouchTestScene() override {
        Input::Reset();
        Fingers::Reset();
        Device::Reset();
    }

    Scene& scene() { return engine.scene(); }
    void Frame(float dt = kFrame) { engine.Step(dt); }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }

    // A raycast-target image over the screen rectangle with its lower-left corner at `corner`.
    Image& UiBox(const std::string& name, const Vector2& corner, const Vector2& size) {
        RectTransform& rect = RectTransform::Create(*canvasObject, name, size);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(corner);
        Image& image = rect.gameObject().AddComponent<Image>();
        Canvas::UpdateAll(scene());
        return image;
    }

    // The finger goes down at a point (one frame).
    void Press(const Vector2& at, KeyCode modifier = KeyCode::None) {
        if (modifier != KeyCode::None)
            Input::FeedKey(modifier, true);
        Input::FeedMouseMove(at);
        Input::FeedMouseButton(0, true);
        Frame();
        if (modifier != KeyCode::None)
            Input::FeedKey(modifier, false);
    }
    // The finger moves to a point (one frame).
    void MoveTo(const Vector2& to, float dt = kFrame) {
        Input::FeedMouseMove(to);
        Frame(dt);
    }
    // The finger lifts (one frame for the lift, one for the touch to go).
    void Release() {
        Input::FeedMouseButton(0, false);
        Frame();
        Frame();
    }
    // Two taps at a point; the second stays down.
    void DoubleTapAndHold(const Vector2& at) {
        Press(at);
        Input::FeedMouseButton(0, false);
        Frame();
        Press(at);
    }

    Engine engine;
    SceneObject* canvasObject = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace engine::test
