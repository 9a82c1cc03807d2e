/*
 * Sends log lines to a local HTTP server and checks what arrives, what is left out and how many
 * lines are dropped. The forwarder is added only after the collection address is set, then lines
 * are logged and WaitFor steps the engine until the requests have come in. The server stores them
 * on its own side, so the received list is shared between threads and guarded by a mutex. Access
 * tokens must not show up in any forwarded text.
 */
#include "core/platform/LogOutputHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/config/APIManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/web/WebPump.h"
#include "tests/support/LoopbackServer.h"

namespace {

struct Received {
    std::string path, level, message, stackTrace, deviceModel;
};

class LogForwardingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler is registered before the server starts and catches each path below /input/.
        // It runs on a server thread, not on the test's, so it takes the lock before adding to the
        // list.
        collector.server().Post(
            R"(/input/(.*))", [this](const httplib::Request& request, httplib::Response&) {
                std::lock_guard lock(mutex);
                received.push_back(
                    {request.path, request.get_param_value("LEVEL"), request.get_param_value("Message"),
                     request.get_param_value("Stack_Trace"), request.get_param_value("Device_Model")});
            });
        collector.Start();
        // Each Step polls the web requests through this hook, so the stepping loops in these tests
        // also move the transfers forward.
        engine.AddHook(engine::FramePhase::BeforeUpdate, &engine::WebPump::Poll);
        engine::Device::SetModel("Test Phone");
        // Stands for the token of a signed-in user, which the forwarding test then hides in a
        // message and in a stack trace.
        state.SetUserToken("service-secret");
    }
    void TearDown() override { engine::Device::Reset(); }

    // Steps frames until enough lines have arrived or 10 seconds are over. A timeout is not
    // reported: the caller gets whatever is there and has to check the size itself.
    std::vector<Received> WaitFor(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            engine.Step(0.001f);
            {
                // Held only for the size check and released before the sleep, so that the server
                // thread can store a line in the meantime.
                std::lock_guard lock(mutex);
                if (received.size() >= count)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The lock is taken again because the list is copied for the caller while the server may
        // still be adding to it.
        std::lock_guard lock(mutex);
        return received;
    }

    test_support::LoopbackServer collector;
    std::mutex mutex;
    std::vector<Received> received;
    engine::Engine engine;
    velmora::APIManager& api = engine.scene().CreateObject("api").AddComponent<velmora::APIManager>();
    velmora::VelmoraManager& state =
        engine.scene().CreateObject("state").AddComponent<velmora::VelmoraManager>();
};

TEST_F(LogForwardingTest, OffWithoutAnAddress) {
    engine.scene().CreateObject("forwarder").AddComponent<velmora::LogOutputHandler>();
    engine::Log::Info("nothing goes out");
    EXPECT_EQ(engine::WebPump::ActiveCount(), 0u);
}

TEST_F(LogForwardingTest, ForwardsLinesWithTheDeviceAndWithoutTokens) {
    // {token} is replaced by the collection token when the address is used: the request arrives at
    // /input/input-secret/tag/velmora.
    api.appConfig.logCollectionAddress = collector.Url("/input/{token}/tag/velmora");
    api.appConfig.logCollectionToken = "input-secret";
    engine.scene().CreateObject("forwarder").AddComponent<velmora::LogOutputHandler>();
    // The user's token appears once as a query parameter and once in the middle of the stack
    // trace, so removal cannot depend on a token= prefix.
    engine::Log::Write(engine::LogType::Warning,
                       "GET http://host/api/x?deviceType=ANDROID&token=service-secret failed",
                       "at service-secret");
    const std::vector<Received> lines = WaitFor(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].path, "/input/input-secret/tag/velmora");
    EXPECT_EQ(lines[0].level, "Warning");
    EXPECT_EQ(lines[0].deviceModel, "Test Phone");
    EXPECT_EQ(lines[0].message.find("service-secret"), std::string::npos) << lines[0].message;
    EXPECT_EQ(lines[0].stackTrace.find("service-secret"), std::string::npos);
    EXPECT_EQ(lines[0].message.find("input-secret"), std::string::npos);
}

TEST_F(LogForwardingTest, ABurstIsRateLimited) {
    api.appConfig.logCollectionAddress = collector.Url("/input/x");
    auto& forwarder = engine.scene().CreateObject("forwarder").AddComponent<velmora::LogOutputHandler>();
    // No frame is stepped between these lines, so they all fall into one rate window. The first
    // kMaxPerSecond go out and the rest of the 20 are counted as dropped, not queued for later.
    for (int i = 0; i < 20; ++i)
        engine::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(WaitFor(velmora::LogOutputHandler::kMaxPerSecond).size(),
              static_cast<std::size_t>(velmora::LogOutputHandler::kMaxPerSecond));
    EXPECT_EQ(forwarder.droppedLines(), 20 - velmora::LogOutputHandler::kMaxPerSecond);
}

TEST_F(LogForwardingTest, AnUnreachableServiceProducesNoFurtherLines) {
    // Nothing is expected to listen on port 1, so the request fails. If that failure were logged
    // and forwarded, each failed line would produce the next.
    api.appConfig.logCollectionAddress = "http://127.0.0.1:1/input";
    auto& forwarder = engine.scene().CreateObject("forwarder").AddComponent<velmora::LogOutputHandler>();
    engine::Log::Info("one line");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Ends when no request is active; the deadline keeps an endless chain of failures from hanging
    // the test, and the count below then reports it.
    while (engine::WebPump::ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        engine.Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(engine::WebPump::ActiveCount(), 0u);
    EXPECT_EQ(forwarder.droppedLines(), 0);  // the failure itself was never logged and forwarded
}

}  // namespace
