#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "core/status/VelmoraInfo.h"
#include "engine/storage/Hash128.h"
#include "tests/content_loading/download/DownloadTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/tools/content-service/ContentServiceProcess.h"

namespace velmora {
namespace {

// The app-information panel's service label, against the content service on loopback.
class VelmoraInfoTest : public ::testing::Test {
protected:
    // A panel pointed at `host`, shown once and stepped until its label is set.
    VelmoraInfo& Show(const std::string& host) {
        auto& object = harness_.engine().scene().CreateObject("Info");
        object.SetActive(false);
        auto& info = object.AddComponent<VelmoraInfo>();
        info.statusHost = host;
        object.SetActive(true);
        EXPECT_TRUE(harness_.StepUntil([&] { return !info.m_APIServerStatus.text.empty(); }));
        return info;
    }
    // Hides and shows the panel again; the label is cleared first so that the new answer shows.
    void ShowAgain(VelmoraInfo& info) {
        info.gameObject().SetActive(false);
        info.m_APIServerStatus = {};
        info.gameObject().SetActive(true);
    }
    static std::string StoredReplyPath() {
        return CacheManagerExtensions::GetCachedAssetPath(
            CachedAsset({"_AppCache", "VelmoraInfo"}, CachedAssetType::CachedResponses,
                        engine::Hash128::Compute("VelmoraInfo")),
            "");
    }

    download_test::Harness harness_;
};

TEST_F(VelmoraInfoTest, ServiceUpShowsConnectedAndOfflineShowsTheStoredAnswer) {
    testing::ContentServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Error();
    VelmoraInfo& info = Show(service.BaseUrl());
    EXPECT_EQ(info.m_APIServerStatus.text, "Connected");
    EXPECT_EQ(info.m_APIServerStatus.color, VelmoraInfo::kGreen);
    const std::string stored = storage_test::ReadAll(StoredReplyPath());
    EXPECT_NE(stored.find("\"Success\""), std::string::npos);

    service.Stop();
    harness_.SetOnline(false);
    ShowAgain(info);
    EXPECT_EQ(info.m_APIServerStatus.text, "Connected") << "the stored reply answers at once";
}

TEST_F(VelmoraInfoTest, OfflineAndNeverFetchedShowsTheUnavailableText) {
    harness_.SetOnline(false);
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
            if (request.method == "GET")
                ++requests;
            response.set_content(R"({"code":503,"data":"Down","message":"maintenance"})", "application/json");
        });
    server.Start();
    VelmoraInfo& info = Show(server.Url(""));
    EXPECT_EQ(info.m_APIServerStatus.text, "Unable to connect - Error maintenance");
    EXPECT_EQ(info.m_APIServerStatus.color, VelmoraInfo::kRed);

    ShowAgain(info);
    ASSERT_TRUE(harness_.StepUntil([&] { return !info.m_APIServerStatus.text.empty(); }));
    EXPECT_EQ(requests, 2);
}

}  // namespace
}  // namespace velmora
