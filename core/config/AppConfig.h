#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/EngineBuildType.h"
#include "core/config/EngineVersions.h"
#include "core/service/AppVersionAPI.h"
#include "core/service/LoginAPI.h"
#include "core/service/PanelAPI.h"
#include "core/service/PrivateSessionAPI.h"
#include "core/service/ProjectAPI.h"
#include "core/service/ProjectSectionAPI.h"
#include "core/service/TrainingAPI.h"
#include "engine/math/Color.h"

namespace velmora {

// Everything that differs between builds of the client: the content service's addresses (its
// status host among them) and connection time-out, the relay address, the cache sub-directory, the
// side-load project key, colours, the ids reported with requests and the address builders. Reached
// through APIManager. The defaults point at the content service and relay on this machine; the app
// may move the service with SetContentServiceBase.
struct AppConfig {
    static constexpr std::string_view DEVICE_IOS = "deviceType=IOS";
    static constexpr std::string_view DEVICE_ANDROID = "deviceType=ANDROID";

    std::string apiEndpoint = "http://127.0.0.1:8765/api";
    std::string storageEndpoint = "http://127.0.0.1:8765/storage";
    std::string imageStorageEndpoint = "http://127.0.0.1:8765/images";
    // Host of the service's status endpoint, separate from the REST base; the status check appends
    // its path.
    std::string statusEndpoint = "http://127.0.0.1:8765";
    // How long a connection attempt to the service waits before the service counts as unreachable.
    float connectTimeoutSeconds = 10.0f;
    std::string socketServerIp = "http://127.0.0.1:8766";
    // Sub-directory of the persistent data directory holding the project caches; empty: the
    // persistent data directory itself.
    std::string loacalCacheSubdir = "ProjectCache";
    std::string projectKey;  // set in a side-load build
    engine::Color primaryColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color secondaryColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool applyColors = false;
    // Colours of users and their meeples by index; entry 16, the last, is no user's: the neutral
    // tone of inactive floor buttons.
    std::vector<engine::Color> userColors{
        {0.90f, 0.30f, 0.24f, 1.0f}, {0.20f, 0.60f, 0.86f, 1.0f}, {0.18f, 0.80f, 0.44f, 1.0f},
        {0.95f, 0.77f, 0.06f, 1.0f}, {0.61f, 0.35f, 0.71f, 1.0f}, {0.90f, 0.49f, 0.13f, 1.0f},
        {0.10f, 0.74f, 0.61f, 1.0f}, {0.93f, 0.44f, 0.65f, 1.0f}, {0.55f, 0.76f, 0.29f, 1.0f},
        {0.26f, 0.32f, 0.71f, 1.0f}, {0.80f, 0.86f, 0.22f, 1.0f}, {0.47f, 0.33f, 0.28f, 1.0f},
        {0.00f, 0.74f, 0.83f, 1.0f}, {0.91f, 0.12f, 0.39f, 1.0f}, {0.40f, 0.23f, 0.72f, 1.0f},
        {1.00f, 0.60f, 0.00f, 1.0f}, {0.62f, 0.62f, 0.62f, 1.0f},
    };
    bool isARSupported = true;
    std::string buildVersion = "1.0";
    std::string date;
    EngineVersions engineVersion = EngineVersions::V3;
    EngineBuildType engineBuildType = EngineBuildType::AheadOfTime;
    LoginAPI loginAPI;
    ProjectAPI projectAPI;
    ProjectSectionAPI projectSectionAPI;
    TrainingAPI trainingAPI;
    PanelAPI panelAPI;
    PrivateSessionAPI privateSessionAPI;
    AppVersionAPI appVersionAPI;
    // Where the log forwarder posts log lines, and the token it sends; empty: no forwarding.
    std::string logCollectionAddress;
    std::string logCollectionToken;

    const std::string& ApiEndpoint() const { return apiEndpoint; }
    void SetApiEndpoint(std::string value) { apiEndpoint = std::move(value); }
    const std::string& StorageEndpoint() const { return storageEndpoint; }
    void SetStorageEndpoint(std::string value) { storageEndpoint = std::move(value); }
    const std::string& ImageStorageEndpoint() const { return imageStorageEndpoint; }
    void SetImageStorageEndpoint(std::string value) { imageStorageEndpoint = std::move(value); }
    const std::string& SocketServerIp() const { return socketServerIp; }
    void SetSocketServerIp(std::string value) { socketServerIp = std::move(value); }
    bool IsARSupported() const { return isARSupported; }
    void SetIsARSupported(bool value) { isARSupported = value; }
    const std::string& BuildVersion() const { return buildVersion; }
    void SetBuildVersion(std::string value) { buildVersion = std::move(value); }
    const std::string& Date() const { return date; }
    void SetDate(std::string value) { date = std::move(value); }
    const engine::Color& PrimaryColor() const { return primaryColor; }
    const engine::Color& SecondaryColor() const { return secondaryColor; }
    bool ApplyColors() const { return applyColors; }
    const std::vector<engine::Color>& UserColors() const { return userColors; }

    std::string_view deviceIOS() const { return DEVICE_IOS; }
    std::string_view deviceAndroid() const { return DEVICE_ANDROID; }
    std::int32_t EngineVersionId() const { return static_cast<std::int32_t>(engineVersion); }
    std::int32_t EngineBuildTypeId() const { return static_cast<std::int32_t>(engineBuildType); }

    // Points the REST, storage, image-storage and status addresses at one content service:
    // base + "/api", base + "/storage", base + "/images" and base itself; the device learns the
    // service's address for its reachability.
    void SetContentServiceBase(std::string_view base);

    // The common query part of service addresses: "&engineVersionID=<id>&buildTypeID=<id>".
    std::string apiArgs() const;

    // The persistent data directory joined with `loacalCacheSubdir` (not created here).
    std::string GetLoacalCacheDir() const;
    std::string LoacalCacheDir() const { return GetLoacalCacheDir(); }

    // The app's version number from "version.txt" in the read-only data directory, read afresh
    // on every call; 0 when the file is missing or holds no number.
    float GetVersionId() const;
    float VersionId() const { return GetVersionId(); }
};

}  // namespace velmora
