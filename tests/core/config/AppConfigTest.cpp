/*
 * Checks the values that the application configuration derives from its fields and from files:
 * cache folder, shipped version number, request ids and service addresses. Tests that touch the
 * disk use the fixture, which points the engine's process-wide paths at a temporary folder and
 * sets them back afterwards. The remaining tests need no folder and cover the lifetime of the
 * object that holds the configuration and the device type read from the model name. Paths and
 * device model are global, so each test that changes them has to restore them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/config/APIManager.h"
#include "core/platform/XRUtility.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"

namespace {

using velmora::AppConfig;

// A data root of its own in a fresh temporary folder, so the persistent and read-only
// directories are real folders that nothing else uses.
class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("velmora-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left this folder behind; clearing it first keeps an
        // old version.txt from being read.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "readonly");
        engine::Paths::UseDataRoot(root);
        engine::Paths::SetReadOnlyDataPath(root / "readonly");
    }
    void TearDown() override {
        // The paths are static state that outlives the fixture, so later tests would otherwise
        // point at a folder that is removed on the next line.
        engine::Paths::UseDefaults();
        std::filesystem::remove_all(root);
    }
    // Binary mode keeps line ends such as \r\n exactly as given on every platform. The temporary
    // stream closes at the end of the statement, so the file is complete before the caller reads
    // it.
    void WriteVersionFile(const std::string& text) {
        std::ofstream(root / "readonly" / "version.txt", std::ios::binary) << text;
    }

    std::filesystem::path root;
};

TEST_F(AppConfigTest, CacheDirectoryIsThePersistentDirectoryOrASubdirectoryOfIt) {
    AppConfig config;
    const std::string persistent = engine::Paths::PersistentDataPath().string();
    EXPECT_EQ(config.GetLoacalCacheDir(), engine::Paths::Join(persistent, "ProjectCache"));
    EXPECT_EQ(config.LoacalCacheDir(), config.GetLoacalCacheDir());

    config.loacalCacheSubdir = "";
    EXPECT_EQ(config.GetLoacalCacheDir(), persistent);
    // Asking for the path only computes it; the folder is not created as a side effect.
    EXPECT_FALSE(std::filesystem::exists(engine::Paths::Join(persistent, "ProjectCache")));
}

TEST_F(AppConfigTest, VersionNumberFromTheShippedFile) {
    struct Case {
        const char* text;
        float expected;
    };
    // After surrounding white space is dropped, the whole text has to be a finite number that fits
    // a float: " 2.25\r\n" gives 2.25, but "1.5 beta" gives 0 rather than 1.5, and 1e60 lies
    // beyond the float maximum of about 3.4e38.
    const Case cases[] = {
        {"1.5", 1.5f},      {" 2.25\r\n", 2.25f}, {"+3", 3.0f},   {"10", 10.0f}, {"not a number", 0.0f},
        {"1.5 beta", 0.0f}, {"", 0.0f},           {"  \n", 0.0f}, {"inf", 0.0f}, {"1e60", 0.0f},
    };
    const AppConfig config;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteVersionFile(c.text);
        // The same config object returns a new number in each round, so the file is read again on
        // each call and the value is not kept from the first one.
        EXPECT_EQ(config.GetVersionId(), c.expected);
        EXPECT_EQ(config.VersionId(), c.expected);
    }
    // A missing file gives the same 0 as unreadable text, so a caller cannot tell the two apart.
    std::filesystem::remove(root / "readonly" / "version.txt");
    EXPECT_EQ(config.GetVersionId(), 0.0f);
}

TEST(AppConfig, RequestIdsAndTheirQueryPart) {
    AppConfig config;
    config.engineVersion = velmora::EngineVersions::V1;
    config.engineBuildType = velmora::EngineBuildType::Managed;
    // The part starts with an ampersand because it is appended to a query that already has a
    // parameter, whereas the deviceType strings below carry none and can come first.
    EXPECT_EQ(config.apiArgs(), "&engineVersionID=1&buildTypeID=1");

    config.engineVersion = velmora::EngineVersions::V3;
    config.engineBuildType = velmora::EngineBuildType::AheadOfTime;
    EXPECT_EQ(config.EngineVersionId(), 3);
    EXPECT_EQ(config.EngineBuildTypeId(), 2);
    EXPECT_EQ(config.apiArgs(), "&engineVersionID=3&buildTypeID=2");
    EXPECT_EQ(config.deviceAndroid(), "deviceType=ANDROID");
    EXPECT_EQ(config.deviceIOS(), "deviceType=IOS");
}

TEST(AppConfig, DefaultsPointAtThisMachineAndTheServiceCanMove) {
    AppConfig config;
    EXPECT_EQ(config.ApiEndpoint(), "http://127.0.0.1:8765/api");
    EXPECT_EQ(config.StorageEndpoint(), "http://127.0.0.1:8765/storage");
    EXPECT_EQ(config.ImageStorageEndpoint(), "http://127.0.0.1:8765/images");
    EXPECT_EQ(config.statusEndpoint, "http://127.0.0.1:8765");
    EXPECT_EQ(config.SocketServerIp(), "http://127.0.0.1:8766");
    EXPECT_EQ(config.connectTimeoutSeconds, 10.0f);
    EXPECT_EQ(config.projectKey, "");
    EXPECT_EQ(config.logCollectionAddress, "");
    EXPECT_EQ(config.logCollectionToken, "");
    EXPECT_FALSE(config.UserColors().empty());

    // One base address feeds four endpoints: three get their own suffix and statusEndpoint is the
    // bare base. The socket server has a separate address and does not move along.
    config.SetContentServiceBase("http://127.0.0.1:40123");
    EXPECT_EQ(config.ApiEndpoint(), "http://127.0.0.1:40123/api");
    EXPECT_EQ(config.StorageEndpoint(), "http://127.0.0.1:40123/storage");
    EXPECT_EQ(config.ImageStorageEndpoint(), "http://127.0.0.1:40123/images");
    EXPECT_EQ(config.statusEndpoint, "http://127.0.0.1:40123");
    EXPECT_EQ(config.SocketServerIp(), "http://127.0.0.1:8766");
}

TEST(APIManager, HoldsTheConfigurationWhileItExists) {
    EXPECT_EQ(velmora::APIManager::Instance(), nullptr);
    {
        // The inner block ends the scene's life, and the component's with it, after which
        // Instance() must be null again and not point at a destroyed object.
        engine::Scene scene;
        auto& api = scene.CreateObject("APIManager").AddComponent<velmora::APIManager>();
        api.appConfig.projectKey = "key";
        ASSERT_EQ(velmora::APIManager::Instance(), &api);
        EXPECT_EQ(velmora::APIManager::Instance()->GetAppConfig().projectKey, "key");
    }
    EXPECT_EQ(velmora::APIManager::Instance(), nullptr);
}

TEST(XRUtility, DeviceTypeFollowsTheDeviceModel) {
    struct Case {
        const char* model;
        velmora::DeviceType expected;
    };
    // The match is a case-sensitive search for "iPad" anywhere in the model, so "Apple iPad Pro
    // (12.9-inch)" counts while "ipad" and "IPAD" do not.
    const Case cases[] = {
        {"iPad", velmora::DeviceType::iPad},    {"Apple iPad Pro (12.9-inch)", velmora::DeviceType::iPad},
        {"ipad", velmora::DeviceType::None},    {"IPAD", velmora::DeviceType::None},
        {"Pixel 7", velmora::DeviceType::None}, {"", velmora::DeviceType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        engine::Device::SetModel(c.model);
        EXPECT_EQ(velmora::XRUtility::GetDeviceType(), c.expected);
    }
    // The model set in the loop is process-wide and would otherwise leak into later tests.
    engine::Device::Reset();
    EXPECT_EQ(velmora::XRUtility::GetPlatformID(), 5);
    EXPECT_EQ(velmora::XRUtility::GetXRPlatform(), velmora::XRPlatform::Mobile);
    EXPECT_EQ(velmora::XRUtility::GetPlatform(), velmora::DevicePlatform::Android);
}

}  // namespace
