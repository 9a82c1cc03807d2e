/*
 * These tests drive the platform components against a scripted device and an engine that is
 * stepped by hand. A test sets the static Device state, lets simulated time pass through Run, then
 * checks what the event hub raised and which scene objects are still active. The camera tests
 * extend the same fixture with a panel and a prompt, while the two tests without a fixture call
 * static helpers directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/platform/DeviceOrientation.h"
#include "core/platform/DevicePlatformQuery.h"
#include "core/platform/IgnoreUiRaycastWhenInactive.h"
#include "core/platform/InitPlatform.h"
#include "core/platform/InternetConnectivityCheck.h"
#include "core/platform/OnSetEnabled.h"
#include "core/platform/OpenAppSettingsScreen.h"
#include "core/platform/VelmoraDebug.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::Device;
using velmora::EventManager;

class PlatformTest : public ::testing::Test {
protected:
    // Device state is static and outlives a fixture, so it is reset on both sides of a test;
    // otherwise a scripted answer would leak into the next one.
    void SetUp() override { Device::Reset(); }
    void TearDown() override { Device::Reset(); }

    // Steps the clock in quarter seconds.
    void Run(float seconds) {
        // A quarter second is exact in binary, so the count does not drift: Run(1.25f) makes five
        // steps. A length that is no multiple of 0.25 is rounded up to a whole step.
        for (float t = 0; t < seconds; t += 0.25f)
            engine.Step(0.25f);
    }

    // Must stay declared before hub, whose initializer already uses the engine's scene.
    engine::Engine engine;
    EventManager& hub = engine.scene().CreateObject("EventManager").AddComponent<EventManager>();
};

TEST_F(PlatformTest, ConnectivityPollRaisesOnceWhenTheConnectionComesBack) {
    Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    int raised = 0;
    hub.OnConnectedBackToInternet += [&] { ++raised; };
    engine::SceneObject& panel = engine.scene().CreateObject("NoInternet");
    panel.AddComponent<velmora::InternetConnectivityCheck>();
    engine::Time::SetTimeScale(0.0f);  // the poll runs on real time
    // Ten seconds offline must neither raise the event nor hide the panel.
    Run(10.0f);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(panel.activeSelf());

    // Carrier data counts as a connection just as well as a local network would have to for the
    // event.
    Device::SetReachabilityOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Run(2.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(panel.activeSelf());
    Run(5.0f);
    EXPECT_EQ(raised, 1);

    panel.SetActive(true);  // each activation raises once more at its first good check
    Run(2.0f);
    EXPECT_EQ(raised, 2);
    // The time scale is static too and the fixture does not restore it. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PlatformTest, OrientationPollReportsUprightChangesOnly) {
    // Set before the component exists, so Portrait is its starting point and not a change.
    Device::SetOrientation(engine::DeviceOrientation::Portrait);
    std::vector<engine::DeviceOrientation> raised;
    hub.OnOrientationChange += [&](engine::DeviceOrientation o) { raised.push_back(o); };
    engine.scene().CreateObject("orientation").AddComponent<velmora::DeviceOrientation>();
    Run(1.0f);
    EXPECT_TRUE(raised.empty());  // nothing at start

    Device::SetOrientation(engine::DeviceOrientation::LandscapeLeft);
    Run(0.5f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], engine::DeviceOrientation::LandscapeLeft);
    // Lying flat is not reported, and the return to LandscapeLeft matches the last reported value,
    // so the list stays at one entry.
    Device::SetOrientation(engine::DeviceOrientation::FaceUp);
    Run(1.0f);
    Device::SetOrientation(engine::DeviceOrientation::LandscapeLeft);
    Run(1.0f);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(PlatformTest, InitPlatformHidesObjectsAndCopiesTemplatesUnderTheirOwnNames) {
    engine::SceneObject& editorOnly = engine.scene().CreateObject("EditorOnly");
    engine::SceneObject& holder = engine.scene().CreateObject("init");
    // The holder is inactive while the component is added, so its start-up work waits until both
    // lists are filled and the holder is activated.
    holder.SetActive(false);
    auto& init = holder.AddComponent<velmora::InitPlatform>();
    init.destroyOnAwake = {editorOnly};
    init.instantiateOnAwake = {engine::Prefab{"EventSystem", [](engine::SceneObject& o) {
                                                  o.transform().SetLocalPosition({1, 2, 3});
                                              }}};
    holder.SetActive(true);
    // Objects in destroyOnAwake are switched off, not removed, so the reference is still usable
    // here.
    EXPECT_FALSE(editorOnly.activeSelf());
    engine::SceneObject* copy = engine.scene().Find("EventSystem");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(1, 2, 3));
}

TEST_F(PlatformTest, SmallHelpersFollowTheirObject) {
    engine::SceneObject& object = engine.scene().CreateObject("widget");
    auto& filter = object.AddComponent<velmora::IgnoreUiRaycastWhenInactive>();
    std::vector<std::string> ran;
    auto& toggles = object.AddComponent<velmora::OnSetEnabled>();
    // The lists are filled after the component was added to an active object, so the first entry
    // recorded is "disabled".
    toggles.onSetEnabled = {[&] { ran.push_back("enabled"); }};
    toggles.OnSetDisabled = {[&] { ran.push_back("disabled"); }};
    EXPECT_TRUE(filter.IsRaycastLocationValid({0, 0}, nullptr));
    object.SetActive(false);
    EXPECT_FALSE(filter.IsRaycastLocationValid({0, 0}, nullptr));
    object.SetActive(true);
    EXPECT_EQ(ran, (std::vector<std::string>{"disabled", "enabled"}));
    toggles.OnSetDisabled.clear();  // `ran` is gone before the scene is torn down
}

TEST(VelmoraDebugTest, MessagesReachNoLog) {
    storage_test::LogCapture log;
    velmora::VelmoraDebug::LogError("an error nobody sees");
    velmora::VelmoraDebug::Log(42);
    EXPECT_TRUE(log.lines().empty());
}

TEST(DevicePlatformQueryTest, IOSVersionReadsTheFirstDigit) {
    struct Case {
        const char* os;
        // A digit alone is not enough: "Android 13" gives -1, as does the empty text.
        int expected;
    } cases[] = {{"iPhone OS 16.2", 1}, {"iPhone OS 9.3", 9}, {"Android 13", -1}, {"", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(velmora::DevicePlatformQuery::IOSVersion(c.os), c.expected) << c.os;
    EXPECT_FALSE(velmora::DevicePlatformQuery::GetIfIOSDeviceIsSupported());
}

class CameraPromptTest : public PlatformTest {
protected:
    // The base SetUp has to run as well, since it resets the device before a test scripts its
    // permission answer.
    void SetUp() override {
        PlatformTest::SetUp();
        panel.SetActive(false);
        prompt.openAppSettingsScreenPanel = panel;
        hub.OnARMode += [this] { ++arModeRaised; };
    }
    engine::SceneObject& panel = engine.scene().CreateObject("CameraPermissionPanel");
    velmora::OpenAppSettingsScreen& prompt =
        engine.scene().CreateObject("prompt").AddComponent<velmora::OpenAppSettingsScreen>();
    int arModeRaised = 0;
};

TEST_F(CameraPromptTest, GrantedBeforeTheSwitchNeverShowsThePanel) {
    hub.OnARModeInvoke();
    Run(3.0f);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(CameraPromptTest, RefusedShowsThePanelAboutOneAndAHalfSecondsLater) {
    Device::SetPermissionAnswer(engine::DevicePermission::Camera, false);
    hub.OnARModeInvoke();
    // Five steps reach 1.25 s, just before the panel is due; three more reach 2.0 s, just after.
    Run(1.25f);
    EXPECT_FALSE(panel.activeSelf());
    Run(0.75f);
    EXPECT_TRUE(panel.activeSelf());

    engine.SetFocus(true);  // back from the settings without granting
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(arModeRaised, 1);

    prompt.OpenSettings();
    EXPECT_EQ(Device::AppSettingsOpenCount(), 1);
    Device::SetPermissionAnswer(engine::DevicePermission::Camera, true);
    // Regaining focus checks the permission again: now granted, it hides the panel and raises the
    // AR event a second time.
    engine.SetFocus(true);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(arModeRaised, 2);  // raised once for the return
    // Waits past the delay to show that the second event does not bring the panel back.
    Run(3.0f);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
