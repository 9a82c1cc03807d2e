#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/save/VelmoraData.h"
#include "core/state/VelmoraManager.h"
#include "engine/ar/ARSession.h"
#include "engine/device/DeepLink.h"
#include "engine/device/Device.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tools/sample-generator/SampleIds.h"
#include "tests/support/StepUntil.h"

namespace app_test {

using engine::SceneObject;
using engine::Vector2;
namespace ids = velmora::sample::ids;

// The app's own scene (velmora::app::Application, as `velmora` builds it) in this process against
// the content-service fixture on a free loopback port, with its data directory in a temporary
// folder. Tests give the input a person would: the mouse as one finger at the widgets' screen
// rectangles, typed text and keys. Each frame is the app's fixed 1/60 s; network replies arrive
// in real time, so waits sleep between frames.
//
// Each test owns one app, the fixture process and the folder. TearDown ends the app first, then
// resets what the process shares (input, fingers, the AR availability answer, the deep link, the
// device stand-ins, the log file and the data paths).
class AppScene : public ::testing::Test {
protected:
    void TearDown() override {
        app_.reset();
        engine::Input::Reset();
        engine::Fingers::Reset();
        engine::ARSession::ResetAvailability();
        engine::DeepLink::Reset();
        engine::Log::SetFile({});
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }

    // The options every test starts from: this test's data folder.
    velmora::app::CommandLine Options(bool headless = true) const {
        velmora::app::CommandLine options;
        options.headless = headless;
        options.dataDir = folder_.path().string();
        return options;
    }
    // Starts the app with these options, pointed at the fixture (or at `serviceBase` when set),
    // before its first frame.
    void StartApp(const velmora::app::CommandLine& options, const std::string& serviceBase = {}) {
        engine::Input::Reset();
        engine::Fingers::Reset();
        engine::ARSession::ResetAvailability();
        engine::Device::Reset();
        app_ = std::make_unique<velmora::app::Application>(options);
        app_->DetachWindowInput();
        if (tipsPlayed_ && state().velmoraData)
            state().velmoraData->CoachMarkPlayed();
        velmora::APIManager::Instance()->GetAppConfig().SetContentServiceBase(
            serviceBase.empty() ? service_.BaseUrl() : serviceBase);
    }

    // Tests start as a returning user whose tips have been played, so the first space load opens
    // no tips over the view; a test of the tips clears this before StartApp.
    bool tipsPlayed_ = true;

    velmora::VelmoraManager& state() { return *velmora::VelmoraManager::Instance(); }
    velmora::EventManager& hub() { return *velmora::EventManager::Instance(); }
    engine::Scene& scene() { return app_->engine().scene(); }

    // ---- Frames ----
    void Frame() { app_->StepFrame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return test_support::StepUntil([this] { Frame(); }, done, seconds, std::chrono::milliseconds(2));
    }
    // Frames of the fixed clock until the condition holds, at most `limit` of them.
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            Frame();
        return done();
    }

    // ---- Input: the mouse is one finger ----
    void Press(const Vector2& at) {
        engine::Input::FeedMouseMove(at);
        engine::Input::FeedMouseButton(0, true);
        Frame();
    }
    void Release() {
        engine::Input::FeedMouseButton(0, false);
        Frame();
        Frame();
    }
    void Tap(const Vector2& at) {
        Press(at);
        Release();
    }
    // Two taps within the multi-tap time; the second finger stays down for one frame more.
    void DoubleTap(const Vector2& at) {
        Press(at);
        engine::Input::FeedMouseButton(0, false);
        Frame();
        Press(at);
        Release();
    }
    // Presses at `from`, moves in steps to `to` and holds there; the caller releases.
    void DragTo(const Vector2& from, const Vector2& to, int steps = 10) {
        Press(from);
        for (int step = 1; step <= steps; ++step) {
            engine::Input::FeedMouseMove(from + (to - from) * (static_cast<float>(step) / steps));
            Frame();
        }
    }
    // The centre of a screen-space UI element, and a click on it.
    static Vector2 CentreOf(SceneObject& element) {
        const auto corners = engine::RectTransform::Of(element).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void ClickOn(SceneObject& element) { Tap(CentreOf(element)); }
    template <typename Widget>
    void Click(Widget& widget) {
        ClickOn(widget.gameObject());
    }
    void Type(const std::string& text) {
        engine::Input::FeedText(text);
        Frame();
    }
    void Key(engine::KeyCode key) { HoldKey(key, 1); }
    void HoldKey(engine::KeyCode key, int frames) {
        engine::Input::FeedKey(key, true);
        Frames(frames);
        engine::Input::FeedKey(key, false);
        Frame();
    }

    storage_test::TempFolder folder_;
    velmora::testing::ContentServiceProcess service_;
    std::unique_ptr<velmora::app::Application> app_;
};

}  // namespace app_test
