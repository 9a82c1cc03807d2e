/*
 * Checks the open-project command from its argument to its printed report and exit code. Option
 * parsing is tested alone; the other tests build a real application in this process, point it at a
 * local content service and search the captured output. Each run gets a new application while the
 * data folder lasts for the whole test, which is how a second run can find what the first one
 * cached. A load that succeeds gives exit code 0; a refused project, an unreachable one or a space
 * that fails to load gives 1 with a reason.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "core/config/APIManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tests/tools/content-service/SignInToken.h"
#include "tools/sample-generator/SampleIds.h"

namespace {

namespace ids = velmora::sample::ids;
using velmora::app::CommandLine;

TEST(OpenProjectOptionTest, TakesAPositiveProjectIdOnly) {
    std::string error;
    const auto line = CommandLine::Parse({"--headless", "--open-project", "3"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->openProject, 3);
    // Zero and a negative id are numbers but not positive, "three" is no number, and 99999999999
    // is above 2147483647, the largest 32-bit int. The error has to name the option, so that the
    // user knows which argument was refused.
    for (const char* bad : {"0", "-2", "three", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CommandLine::Parse({"--open-project", bad}, error));
        EXPECT_NE(error.find("--open-project"), std::string::npos);
    }
    // The option as last argument has no value to take, which is an error too.
    EXPECT_FALSE(CommandLine::Parse({"--open-project"}, error));
}

// `velmora --headless --open-project ID` run in this process against the content service, with
// its data directory in a temporary folder; what it prints is captured.
class OpenProjectCommandTest : public ::testing::Test {
protected:
    // The log file, reachability override and data root are process-wide and would carry over into
    // the next test. They are put back here, before the members and with them the temporary folder
    // are destroyed.
    void TearDown() override {
        engine::Log::SetFile({});
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }
    // Runs the app until the load has ended; returns its exit code and fills `printed`.
    int Run(int projectId, const std::string& token = "", const std::string& storage = "") {
        CommandLine options;
        options.headless = true;
        options.dataDir = folder.path().string();
        options.openProject = projectId;
        // The application has to exist before the next lines, which reach its managers through
        // their Instance calls. The addresses and the token must then be in place before Run
        // starts the load.
        velmora::app::Application application(options);
        velmora::AppConfig& config = velmora::APIManager::Instance()->GetAppConfig();
        config.SetContentServiceBase(service.BaseUrl());
        // An empty argument keeps the configured storage endpoint; a test passes its own to
        // replace the archives while project details still come from the content service.
        if (!storage.empty())
            config.storageEndpoint = storage;
        velmora::VelmoraManager::Instance()->SetUserToken(token);
        ::testing::internal::CaptureStdout();
        // Capture begins just before this call, so the setup above leaves nothing in the text.
        // Each run overwrites what the previous one printed.
        const int code = application.Run();
        printed = ::testing::internal::GetCapturedStdout();
        return code;
    }
    storage_test::TempFolder folder;
    velmora::testing::ContentServiceProcess service;
    std::string printed;
};

// Runs without a token, since this project is public. The trailing newline in the first
// expectation pins the end of the line, so further text after the section count would fail.
TEST_F(OpenProjectCommandTest, PrintsTheProjectItsSectionsAndTheSpaceOfALaterSection) {
    ASSERT_TRUE(service.Started()) << service.Error();
    EXPECT_EQ(Run(ids::kShowroom), 0);
    EXPECT_NE(printed.find("Project 3 \"Velmora Showroom\", 2 sections\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("section 31 Image \"Showroom pictures\""), std::string::npos) << printed;
    // The gallery comes first; the space section is opened as choosing it would.
    EXPECT_NE(printed.find("Space 301 \"Showroom\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("dollhouse Space301, one floor"), std::string::npos) << printed;
    EXPECT_NE(printed.find("real scale Space301"), std::string::npos) << printed;
}

TEST_F(OpenProjectCommandTest, PrintsTheLoadedSpaceWithItsModelsAndLevels) {
    ASSERT_TRUE(service.Started()) << service.Error();
    // This project is refused without a token, so one is fetched from the service first.
    const std::string token = velmora::testing::SignInToken(service, "ada@velmora.test", "harbour-light-7");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(Run(ids::kHarbourOffice, token), 0);
    EXPECT_NE(printed.find("Project 1 \"Harbour Office\", 6 sections"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Space 101 \"Harbour Office\" from /projects/1/spaces/harbour-office.glb"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("dollhouse Space101, 2 levels"), std::string::npos) << printed;
    EXPECT_NE(printed.find("real scale Space101"), std::string::npos) << printed;
    // The token is a credential and must not turn up in the printed report.
    EXPECT_EQ(printed.find(token), std::string::npos);
}

// From a fresh data folder: opened once online, the project opens again from the cache once the
// service has stopped, while the network stays up.
TEST_F(OpenProjectCommandTest, AProjectOpenedOnceOpensAgainWithTheServiceStopped) {
    ASSERT_TRUE(service.Started()) << service.Error();
    ASSERT_EQ(Run(ids::kShowroom), 0) << printed;
    service.Stop();
    // The second application starts with no project in memory and no service to ask. The data
    // folder is the same, so the details and the space archive have to come from there.
    EXPECT_EQ(Run(ids::kShowroom), 0) << printed;
    EXPECT_NE(printed.find("Project 3 \"Velmora Showroom\", 2 sections\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Space 301 \"Showroom\""), std::string::npos) << printed;
}

// Nothing was opened before in this fresh folder, so there is no cached copy to fall back on. With
// the network reported as down as well, the run has to end by itself with a message.
TEST_F(OpenProjectCommandTest, AProjectThatDoesNotOpenIsReportedWithAFailingExitCode) {
    service.Stop();
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Run(ids::kShowroom), 1);
    EXPECT_NE(printed.find("Project 3 did not open: Content unavailable"), std::string::npos) << printed;
}

// The service is up and answers, so the printed reason is its HTTP status and not the general
// message of the unreachable case.
TEST_F(OpenProjectCommandTest, AProjectRefusedWithoutATokenSaysWhy) {
    ASSERT_TRUE(service.Started()) << service.Error();
    EXPECT_EQ(Run(ids::kHarbourOffice), 1);
    EXPECT_NE(printed.find("Project 1 did not open: HTTP/1.1 401"), std::string::npos) << printed;
}

// A space whose archive cannot be had ends the run with a failing exit code and the reason.
TEST_F(OpenProjectCommandTest, ASpaceThatDoesNotLoadFailsTheRunWithItsReason) {
    ASSERT_TRUE(service.Started()) << service.Error();
    const std::string archive = storage_test::ReadAll(std::filesystem::path(VELMORA_SAMPLE_DIR) / "storage" /
                                                      "shared/spaces/meeting-pod.glb");
    // With an empty sample the truncated and lying routes would serve no bytes and repeat the
    // empty case.
    ASSERT_FALSE(archive.empty());
    // Declared after the archive, so the server is destroyed first and its handlers never hold a
    // dangling reference. Each route matches a path prefix, and the prefix in the storage address
    // selects the failure.
    test_support::LoopbackServer storage;
    auto& routes = storage.server();
    routes.Get("/empty/.*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("", "application/octet-stream");
    });
    routes.Get("/truncated/.*", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(archive.substr(0, archive.size() / 2), "application/octet-stream");
    });
    routes.Get("/lying/.*", [&](const httplib::Request&, httplib::Response& response) {
        // Declares twice the real length. For a 1000-byte archive the header says 2000; the first
        // call, at offset 0, writes all 1000 bytes, and the next, at offset 1000, returns false
        // and ends the transfer.
        response.set_content_provider(archive.size() * 2, "application/octet-stream",
                                      [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset >= archive.size())
                                              return false;  // the connection drops short of the length
                                          sink.write(archive.data(), archive.size());
                                          return true;
                                      });
    });
    routes.Get("/missing/.*",
               [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    storage.Start();
    // The four runs share one data folder, so each has to fail again whatever the runs before it
    // left there.
    for (const char* kind : {"empty", "truncated", "lying", "missing"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Run(ids::kShowroom, "", storage.Url(std::string("/") + kind)), 1);
        // The details come from the content service, so the project itself is still reported
        // before the space fails.
        EXPECT_NE(printed.find("Project 3 \"Velmora Showroom\""), std::string::npos) << printed;
        const std::size_t reason = printed.find("The space did not load: ");
        ASSERT_NE(reason, std::string::npos) << printed;
        // The prefix is 24 characters long. If it starts at position 40, a line break at 64 would
        // mean an empty reason, so the break has to come at 65 or later.
        EXPECT_GT(printed.find('\n', reason), reason + std::string("The space did not load: ").size())
            << "a reason follows";
    }
}

}  // namespace
