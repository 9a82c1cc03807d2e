/*
 * Shows the application-information panel against a live, stopped, failing or absent status
 * service and checks the texts and colours left in its labels. The fixture's helpers work in a
 * fixed order: the host goes into the configuration, the panel is created hidden, and activating
 * it starts the check whose answer arrives while the harness steps. The service label doubles as
 * the completion signal, since the wait ends once its text is no longer empty. A second showing on
 * the same panel therefore needs the label cleared first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collaboration/SocketNetworkManager.h"
#include "content_loading/cache/CacheManagerExtensions.h"
#include "core/platform/XRUtility.h"
#include "core/status/VelmoraInfo.h"
#include "engine/loop/EngineVersion.h"
#include "engine/storage/Hash128.h"
#include "tests/content_loading/download/DownloadTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/content-service/ContentServiceProcess.h"

namespace velmora {
namespace {

// The app-information panel's labels, against the content service on loopback.
class VelmoraInfoTest : public ::testing::Test {
protected:
    // A hidden panel, as the scene builds it, with the configuration's status host set to `host`.
    VelmoraInfo& Build(const std::string& host) {
        // The host goes in without a path; the panel appends "/checkServerStatus" itself, as the
        // offline test's expected text shows.
        harness_.api().appConfig.statusEndpoint = host;
        auto& object = harness_.engine().scene().CreateObject("Info");
        // Deactivated before the component is added, so a caller can still fill labels between
        // Build and Show.
        object.SetActive(false);
        return object.AddComponent<VelmoraInfo>();
    }
    // Shows the panel once and steps until its service label is set.
    VelmoraInfo& Show(VelmoraInfo& info) {
        info.gameObject().SetActive(true);
        // Ends on a failure text as well as on success. EXPECT is used because ASSERT would need a
        // function returning void.
        EXPECT_TRUE(harness_.StepUntil([&] { return !info.m_APIServerStatus.text.empty(); }));
        return info;
    }
    VelmoraInfo& Show(const std::string& host) { return Show(Build(host)); }
    // Hides and shows the panel again; the label is cleared first so that the new answer shows.
    void ShowAgain(VelmoraInfo& info) {
        // Does not wait for the answer. Callers step for themselves, which lets the offline case
        // check that no step is needed.
        info.gameObject().SetActive(false);
        info.m_APIServerStatus = {};
        info.gameObject().SetActive(true);
    }
    // The folders, the asset type and the hashed name together select the file; a change to any of
    // them in the panel must be repeated here.
    static std::string StoredReplyPath() {
        return CacheManagerExtensions::GetCachedAssetPath(
            CachedAsset({"_AppCache", "VelmoraInfo"}, CachedAssetType::CachedResponses,
                        engine::Hash128::Compute("VelmoraInfo")),
            "");
    }

    // The panel references handed out by Build point into this harness's scene, so they must not
    // outlive the fixture.
    download_test::Harness harness_;
};

// The three phases depend on their order: the first showing stores the reply that the last one
// reads, and the failed showing in between must leave it intact.
TEST_F(VelmoraInfoTest, ServiceUpShowsConnectedAndOfflineShowsTheStoredAnswer) {
    testing::ContentServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Error();
    VelmoraInfo& info = Show(service.BaseUrl());
    EXPECT_EQ(info.m_APIServerStatus.text, "Connected");
    EXPECT_EQ(info.m_APIServerStatus.color, VelmoraInfo::kGreen);
    const std::string stored = storage_test::ReadAll(StoredReplyPath());
    EXPECT_NE(stored.find("\"Success\""), std::string::npos);

    // The service stops while the network stays up: the panel says so, whatever was stored.
    service.Stop();
    ShowAgain(info);
    ASSERT_TRUE(harness_.StepUntil([&] { return !info.m_APIServerStatus.text.empty(); }));
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // text depends on the kind of failure.
    EXPECT_EQ(info.m_APIServerStatus.text.rfind("Unable to connect - Error : ", 0), 0U)
        << info.m_APIServerStatus.text;
    EXPECT_EQ(info.m_APIServerStatus.color, VelmoraInfo::kRed);

    harness_.SetOnline(false);
    ShowAgain(info);
    // Checked without stepping: the text has to be there when SetActive(true) returns.
    EXPECT_EQ(info.m_APIServerStatus.text, "Connected") << "offline, the stored reply answers at once";
}

TEST_F(VelmoraInfoTest, OfflineAndNeverFetchedShowsTheUnavailableText) {
    harness_.SetOnline(false);
    // No listener is needed at this address, because the network is switched off before the panel
    // is built.
    VelmoraInfo& info = Show("http://127.0.0.1:9");
    EXPECT_EQ(info.m_APIServerStatus.text,
              "Unable to connect - Error : " + std::string(DownloadManager::kContentUnavailable) +
                  "\nhttp://127.0.0.1:9/checkServerStatus");
    EXPECT_EQ(info.m_APIServerStatus.color, VelmoraInfo::kRed);
}

TEST_F(VelmoraInfoTest, FailingStatusEndpointShowsTheFailure) {
    testing::ContentServiceProcess service({"--fail", "checkServerStatus"});
    ASSERT_TRUE(service.Started()) << service.Error();
    VelmoraInfo& info = Show(service.BaseUrl());
    EXPECT_EQ(info.m_APIServerStatus.text.rfind("Unable to connect - Error : ", 0), 0U)
        << info.m_APIServerStatus.text;
    EXPECT_NE(info.m_APIServerStatus.text.find("500"), std::string::npos);
    EXPECT_EQ(info.m_APIServerStatus.color, VelmoraInfo::kRed);
}

TEST_F(VelmoraInfoTest, ServiceDownReplyShowsItsMessageAndEachShowingFetches) {
    test_support::LoopbackServer server;
    int requests = 0;
    server.server().Get(
        "/checkServerStatus", [&](const httplib::Request& request, httplib::Response& response) {
            // The HTTP library also routes HEAD requests to Get handlers; the method check keeps
            // those out of the count.
            if (request.method == "GET")
                ++requests;
            // The HTTP status stays at its default of 200, so the failure is carried only by the
            // body's code. Its message follows "Error" without the colon used for failed requests.
            response.set_content(R"({"code":503,"data":"Down","message":"maintenance"})", "application/json");
        });
    server.Start();
    VelmoraInfo& info = Show(server.Url(""));
    EXPECT_EQ(info.m_APIServerStatus.text, "Unable to connect - Error maintenance");
    EXPECT_EQ(info.m_APIServerStatus.color, VelmoraInfo::kRed);

    ShowAgain(info);
    ASSERT_TRUE(harness_.StepUntil([&] { return !info.m_APIServerStatus.text.empty(); }));
    // One request per showing, 1 + 1 = 2: while online, the first answer does not stand in for the
    // second.
    EXPECT_EQ(requests, 2);
}

TEST_F(VelmoraInfoTest, ShowingThePanelSetsTheRelayAndVersionLabels) {
    // The version expectations below hold for this platform alone, so a build for another one
    // stops at compile time.
    static_assert(XRUtility::DevicePlatform == DevicePlatform::Android,
                  "on this build the version label keeps its scene text");
    testing::ContentServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Error();
    test_support::TempFolder shipped;
    // Gives the panel a version file it could read; the label must still keep the scene's text and
    // not show 1.5.
    storage_test::WriteAll(shipped.path() / "version.txt", "1.5");
    engine::Paths::SetReadOnlyDataPath(shipped.path());
    const InfoLabel sceneVersion{"Version : from the scene", {0.2f, 0.3f, 0.4f, 1.0f}};
    const struct {
        const char* name;
        bool relayClient;  // a relay client in the scene, not connected
    } cases[] = {{"no relay client", false}, {"relay client not connected", true}};
    // Both passes use the same scene and nothing removes the relay client, so the case without one
    // has to come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene& scene = harness_.engine().scene();
        if (c.relayClient)
            scene.CreateObject("Relay").AddComponent<SocketNetworkManager>();
        VelmoraInfo& info = Build(service.BaseUrl());
        // Set while the panel is still hidden, so that the showing has the chance to overwrite it.
        info.m_Version = sceneVersion;
        Show(info);
        EXPECT_EQ(info.m_APIServerStatus.text, "Connected");
        EXPECT_EQ(info.m_SocketServerStatus.text, "Unable to connect");
        EXPECT_EQ(info.m_SocketServerStatus.color, VelmoraInfo::kRed);
        EXPECT_EQ(info.m_Version.text, sceneVersion.text);
        EXPECT_EQ(info.m_Version.color, sceneVersion.color);
        EXPECT_EQ(info.m_EngineVersion.text,
                  "Velmora engine Version : " + std::string(engine::kEngineVersion));
    }
}

}  // namespace
}  // namespace velmora
