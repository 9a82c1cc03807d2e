#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/SceneAssembly.h"
#include "app/ui/ShellAssembly.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/device/DeepLink.h"
#include "engine/device/Device.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/web/WebPump.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tools/sample-generator/SampleIds.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/signin/LoginScreen.h"
#include "tests/support/StepUntil.h"

namespace shell_test {

namespace ids = velmora::sample::ids;
using engine::SceneObject;
using engine::Vector2;

inline constexpr const char* kAdaEmail = "ada@velmora.test";
inline constexpr const char* kAdaPassword = "harbour-light-7";
inline constexpr const char* kAdaCode = "482913";
inline constexpr const char* kAdaDeviceToken = "dl-ada-5f2c9e";
inline constexpr const char* kAdaName = "Ada Lindqvist";

// The app's core managers, content loading, stage and the interface shell (both widget sets) as
// the app assembles them, in a headless engine with the null renderer, against the content-service
// fixture on a free loopback port, with the data directories in a temporary folder. The scene is
// built by Build(), so a test may first set what start-up reads (the device model, the screen,
// the stored settings, a deep link). Input goes in as the mouse at widgets' screen rectangles;
// frames are the app's 1/60 s, and waits for the network sleep between frames.
class ShellScene : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kPhoneWidth = 540;
    static constexpr int kPhoneHeight = 960;

    void SetUp() override {
        ASSERT_TRUE(service.Started()) << service.Error();
        engine::Paths::UseDataRoot(folder.path());
        engine::Device::Reset();
        engine::Device::SetScreenSize(kPhoneWidth, kPhoneHeight);
        engine::DeepLink::Reset();
        engine::Input::Reset();
    }
    void TearDown() override {
        graphics_.reset();
        engine_.reset();
        engine::DeepLink::Reset();
        engine::Input::Reset();
        engine::Fingers::Reset();
        engine::Tween::StopAll();
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }

    // Builds the scene, points it at the fixture and runs its first frame (every Start).
    void Build() {
        engine_ = std::make_unique<engine::Engine>();
        engine_->AddHook(engine::FramePhase::BeforeUpdate, &engine::WebPump::Poll);
        engine::Input::Install(*engine_);
        engine::Fingers::Install(*engine_);
        engine::Tween::Install(*engine_);
        graphics_ = std::make_unique<engine::Graphics>(std::make_unique<engine::NullRenderBackend>());
        graphics_->Attach(*engine_);
        velmora::app::BuildCoreManagers(scene());
        velmora::AppConfig& config = velmora::APIManager::Instance()->GetAppConfig();
        config.SetContentServiceBase(serviceBase.empty() ? service.BaseUrl() : serviceBase);
        config.projectKey = projectKey;
        if (!velmora::UIManager::Instance())
            velmora::app::BuildShell(scene(), state());
        Frame();
    }

    engine::Scene& scene() { return engine_->scene(); }
    velmora::VelmoraManager& state() { return *velmora::VelmoraManager::Instance(); }
    velmora::EventManager& hub() { return *velmora::EventManager::Instance(); }
    velmora::UIManager& ui() { return *velmora::UIManager::Instance(); }
    velmora::PlatformUI& set() { return *ui().CurrentPlatformUI(); }

    void Frame() { engine_->Step(kFrameSeconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return test_support::StepUntil([this] { Frame(); }, done, seconds);
    }
    // Frames for a while of real time, for what must not happen.
    void StepFor(double seconds) { StepUntil([] { return false; }, seconds); }

    // ---- Input at the widgets' rectangles ----
    static Vector2 CentreOf(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    template <typename Widget>
    void Click(const Widget& widget) {
        ClickAt(CentreOf(engine::RectTransform::Of(widget.gameObject())));
    }
    void ClickAt(const Vector2& at) {
        engine::Input::FeedMouseMove(at);
        Frame();
        engine::Input::FeedMouseButton(0, true);
        Frame();
        engine::Input::FeedMouseButton(0, false);
        Frame();
    }
    void Type(const std::string& text) {
        engine::Input::FeedText(text);
        Frame();
    }
    void Key(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Frame();
        engine::Input::FeedKey(key, false);
        Frame();
    }

    // The sign-in form filled as a person does: the user button, the e-mail field, Tab to the
    // password field, Return to send.
    void FillSignInForm(const std::string& email, const std::string& secret) {
        Click(*set().homeScreen->userButton);
        Click(*set().loginScreen->emailInput);
        Type(email);
        Key(engine::KeyCode::Tab);
        Type(secret);
        Key(engine::KeyCode::Return);
    }
    // Signs in through the form and waits for the home screen with the user's list.
    bool SignInWithForm(const std::string& email = kAdaEmail, const std::string& secret = kAdaPassword) {
        FillSignInForm(email, secret);
        return StepUntil([&] {
            return state().UserId() >= 0 && set().loginScreen->continueButton->gameObject().activeSelf() &&
                   !set().loginScreen->loginsuccessfullMessage->gameObject().activeSelf();
        });
    }

    // ---- Stored state ----
    void StoreUser(int userId, const std::string& name) {
        engine::Settings::Shared().SetInt("userid", userId);
        engine::Settings::Shared().SetString("username", name);
    }

    // Every Text of the scene, active or not: what the interface could show.
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const engine::Text* text : scene().FindObjectsOfType<engine::Text>(true))
            texts.push_back(text->text);
        return texts;
    }

    velmora::testing::ContentServiceProcess service;
    storage_test::TempFolder folder;
    std::string serviceBase;  // another service than the fixture, when set before Build
    std::string projectKey;   // a side-load build's project key, when set before Build

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Graphics> graphics_;
};

}  // namespace shell_test
