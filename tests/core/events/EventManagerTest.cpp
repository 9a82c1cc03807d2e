/*
 * Exercises three ways of passing events: the scene's hub with one typed event per occurrence, the
 * ProjectEvent template, and a bus that finds its listeners by name. The tests subscribe handlers,
 * raise events and compare what was heard, in which order and how often. Together they fix the
 * rules for handlers that are added twice, added during a raise, removed, or that throw. Hub and
 * bus are components, so an engine with a scene has to exist before either can be used.
 */
#include "core/events/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "core/events/GlobalEventManager.h"
#include "core/events/ProjectEvent.h"
#include "core/records/Project.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/web/WebRequest.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using velmora::EventManager;

// The engine is declared first because the hub is created in its scene; destroying the fixture
// ends both, which lets the test without a scene expect a null instance.
class HubTest : public ::testing::Test {
protected:
    engine::Engine engine;
    EventManager& hub = engine.scene().CreateObject("EventManager").AddComponent<EventManager>();
};

TEST_F(HubTest, TheHubIsReachableOnlyOnceTheSceneHasCreatedIt) {
    EXPECT_EQ(EventManager::Instance(), &hub);
}

TEST(HubWithoutScene, InstanceIsNull) {
    EXPECT_EQ(EventManager::Instance(), nullptr);
}

// Has no expectations: it passes when each raise returns without throwing or crashing on an empty
// subscriber list. Null request pointers are passed on purpose, as they are valid arguments.
TEST_F(HubTest, EveryEventCanBeRaisedWithoutSubscribers) {
    const velmora::Project project;
    const velmora::SpaceAssetData space;
    const velmora::WebRequestPtr none;
    hub.OnUserLoggedInInvoke();
    hub.OnUserLoggedOutInvoke();
    hub.BeforeProjectLoadInvoke();
    hub.OnProjectParseCompleteInvoke(project);
    hub.OnProjectLoadCompleteInvoke(project);
    hub.OnProjectUnloadedInvoke();
    hub.BeforeLoadSpaceInvoke();
    hub.OnSpaceDownloadStartInvoke(space, velmora::ArchiveRequestPtr());
    hub.OnSpaceDownloadCancelInvoke();
    hub.OnSpaceDownloadCompleteInvoke(space);
    hub.OnSpaceLoadCompleteInvoke(space);
    hub.OnSpaceAssetbundleLoadCompleteInvoke(space);
    hub.OnDownloadStartInvoke(none);
    hub.OnDownloadCancelInvoke();
    hub.OnDownloadCompleteInvoke(false);
    hub.OnPlayAnnotationAnimationInvoke();
    hub.OnHideActiveAnnotationInvoke(false);
    hub.OnOrbitModeInvoke();
    hub.OnFreeLookModeInvoke();
    hub.OnARModeInvoke();
    hub.OnJoyStickInvoke();
    hub.OnTouchInvoke();
    hub.OnMeepleDragInvoke();
    hub.OnCameraChangeInvoke();
    hub.OnGalleryLoadCompleteInvoke();
    hub.OnPanoLoadCompleteInvoke();
    hub.OnVideoThumbnailsLoadCompleteInvoke();
    hub.OnContentUnavailableInvoke("msg");
    hub.OnInternetUnavailableInvoke("msg", true);
    hub.OnConnectedBackToInternetInvoke();
    hub.OnStartAnchorPlacementInvoke();
    hub.OnAnchorsPlaneDetectedInvoke();
    hub.OnSecondAnchorPlacementInvoke();
    hub.OnAnchorPlacedInvoke();
    hub.BeforeResetAnchorInvoke();
    hub.OnStopAnchorPlacementInvoke();
    hub.OnVelmoraHomeInvoke();
    hub.OnJoinSessionInvoke();
    hub.OnStartPrivateSessionInvoke();
    hub.OnEndPrivateSessionInvoke();
    hub.OnPanoramaTriggerInvoke("pano", engine::Vector3(1, 2, 3));
    hub.OnOrientationChangeInvoke(engine::DeviceOrientation::Portrait);
}

// A component that listens while it is enabled, as every hub user does.
struct Listener : engine::Component {
    std::vector<std::string> heard;
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    // One method serves both directions, with the flag choosing between adding and removing, so
    // the two sets of subscriptions cannot drift apart. It uses Instance() without a check, so the
    // hub must exist whenever a Listener is enabled or disabled.
    void Listen(bool on) {
        // The delegate is built anew on each call, so removal cannot depend on keeping the
        // original; it has to match by object and method.
        EventManager::Instance()->OnContentUnavailable.Subscribe({this, &Listener::Unavailable}, on);
        EventManager::Instance()->OnDownloadStart.Subscribe({this, &Listener::DownloadStarted}, on);
    }
    void Unavailable(const std::string& msg) { heard.push_back(msg); }
    void DownloadStarted(const velmora::WebRequestPtr& uwr) {
        // The event may carry a null request, so the pointer is tested before the address is read.
        heard.push_back(uwr ? uwr->Url() : "no request");
    }
};

TEST_F(HubTest, ADisabledComponentHearsNothingAndUnsubscribesWithAFreshDelegate) {
    auto& listener = engine.scene().CreateObject("listener").AddComponent<Listener>();
    hub.OnContentUnavailableInvoke("first");
    // Disabling runs OnDisable and so removes the subscriptions; the count of 0 below shows that
    // the entry is really gone and not merely skipped.
    listener.SetEnabled(false);
    hub.OnContentUnavailableInvoke("second");
    EXPECT_EQ(hub.OnContentUnavailable.Count(), 0u);
    listener.SetEnabled(true);
    hub.OnContentUnavailableInvoke("third");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"first", "third"}));
}

TEST_F(HubTest, DownloadStartMayCarryNoRequest) {
    auto& listener = engine.scene().CreateObject("listener").AddComponent<Listener>();
    hub.OnDownloadStartInvoke(nullptr);
    hub.OnDownloadStartInvoke(engine::WebRequest::Get("http://127.0.0.1:1/x"));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"no request", "http://127.0.0.1:1/x"}));
}

// The first handler adds another to the event that is being raised. The running raise must not
// pick it up, or a handler that adds itself could keep it going forever.
TEST_F(HubTest, SubscribersAddedDuringARaiseHearOnlyTheNextOne) {
    std::vector<std::string> order;
    engine::Event<>::Handler late = [&] { order.push_back("late"); };
    hub.OnOrbitMode += [&] {
        order.push_back("first");
        hub.OnOrbitMode += late;
    };
    hub.OnOrbitModeInvoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    order.clear();
    hub.OnOrbitModeInvoke();
    // This second raise adds late once more, so the event now holds it twice; the extra entry
    // would be heard only from a third raise on.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
}

TEST_F(HubTest, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
    bool laterCalled = false;
    // Handlers run in the order they were added, so this one throws before the next is reached.
    // The exception leaves through the raise call, and whoever raises the event has to be ready
    // for it.
    hub.OnVelmoraHome += [] { throw std::runtime_error("handler failed"); };
    hub.OnVelmoraHome += [&] { laterCalled = true; };
    EXPECT_THROW(hub.OnVelmoraHomeInvoke(), std::runtime_error);
    EXPECT_FALSE(laterCalled);
}

struct Counter {
    int calls = 0;
    void Count() { ++calls; }
    void Add(int amount) { calls += amount; }
};

TEST(ProjectEventTest, ListenersAddedTwiceAreCalledTwiceAndRemovedOneAtATime) {
    Counter counter;
    velmora::ProjectEvent<int> event;
    event.Invoke(5);  // no listeners: nothing happens
    event.AddListener({&counter, &Counter::Add});
    event.AddListener({&counter, &Counter::Add});
    event.Invoke(2);
    // Two entries of the same listener each add 2, giving 4. Removing takes away a single entry,
    // so the raise with 1 reaches the one left and the total becomes 5.
    EXPECT_EQ(counter.calls, 4);
    event.RemoveListener({&counter, &Counter::Add});
    event.Invoke(1);
    EXPECT_EQ(counter.calls, 5);
    velmora::ProjectEvent<int, float, std::string, bool> four;
    four.Invoke(1, 2.0f, "three", true);
}

TEST(GlobalEventManagerTest, NamedEventsCallTheirListenersInOrder) {
    engine::Engine engine;
    Counter counter;
    // Captures the log from here on, so the error counts below cover only what the bus reports in
    // this test.
    storage_test::LogCapture log;
    // Before anything used the bus, stopping does not even look for one.
    velmora::GlobalEventManager::StopListening("never", {&counter, &Counter::Count});
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);

    velmora::GlobalEventManager::TriggerEvent("nothing");  // no bus in the scene: logged, nothing else
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);

    // The failed lookup above must not be remembered: the bus is added only now and has to be
    // found by the next call.
    engine.scene().CreateObject("bus").AddComponent<velmora::GlobalEventManager>();
    velmora::GlobalEventManager::StartListening("Go", {&counter, &Counter::Count});
    velmora::GlobalEventManager::StartListening("Go", {&counter, &Counter::Count});
    velmora::GlobalEventManager::TriggerEvent("Go");
    velmora::GlobalEventManager::TriggerEvent("go");  // names are case-sensitive
    // Two registrations under "Go" make 2 calls, and "go" reaches nobody. After one registration
    // is removed, a further raise adds one call, making 3.
    EXPECT_EQ(counter.calls, 2);
    velmora::GlobalEventManager::StopListening("Go", {&counter, &Counter::Count});
    velmora::GlobalEventManager::TriggerEvent("Go");
    EXPECT_EQ(counter.calls, 3);
}

}  // namespace
