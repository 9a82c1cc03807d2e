/*
 * Fills the labels of an information panel each time it is enabled. SetVelmoraInfoUI first
 * requests the service status, whose label is normally written later from a callback, then sets
 * the relay and version labels directly from the current state. The request ends in
 * ShowStatusReply or ShowStatusFailure; both write the same label, so the last to run decides what
 * it shows. Start separately tints the backgrounds from the theme.
 */
#include "core/status/VelmoraInfo.h"

#include <array>
#include <charconv>

#include "collaboration/SocketNetworkManager.h"
#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/config/APIManager.h"
#include "core/platform/XRUtility.h"
#include "core/theme/ThemeLoader.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/EngineVersion.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Hash128.h"

namespace velmora {
namespace {

// Fixed at compile time, so ShowVersions makes the same choice for the whole life of a build.
constexpr bool kPhoneBuild =
    XRUtility::DevicePlatform == DevicePlatform::Android || XRUtility::DevicePlatform == DevicePlatform::iOS;

// Without the configuration holder the address has no host, and the fetch fails as any other.
std::string StatusAddress() {
    const APIManager* api = APIManager::Instance();
    return (api ? api->GetAppConfig().statusEndpoint : std::string()) + std::string(VelmoraInfo::kStatusPath);
}

// The shortest text that reads back as the same number: "1.5", not "1.500000".
std::string NumberText(float value) {
    std::array<char, 32> buffer{};
    // The shortest form of a float stays well under 32 characters ("-1.1754944e-38" has 14), so
    // the buffer cannot run out and the error code need not be read.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

void VelmoraInfo::Start() {
    const ThemeConfig& theme = ThemeLoader::Theme();
    for (const engine::Ref<engine::Image>& image : m_MainBGArray) {
        // Unset references are skipped, so a slot in the array may be empty.
        if (image)
            image->color = theme.m_BackgroundColor;
    }
    for (const engine::Ref<engine::Image>& image : m_HeaderBGArray) {
        if (image)
            image->color = theme.m_HeaderImageColor;
    }
}

void VelmoraInfo::SetVelmoraInfoUI() {
    GetAPIServerStatus();
    ShowRelayStatus();
    ShowVersions();
}

void VelmoraInfo::ShowRelayStatus() {
    const SocketNetworkManager* relay = SocketNetworkManager::Instance();
    // The state is read once per call, so a later change of connection shows only when
    // SetVelmoraInfoUI runs again. A missing manager and a lost connection look the same.
    if (relay != nullptr && relay->IsConnectedToServer()) {
        m_SocketServerStatus = {"Connected", kGreen};
    } else {
        m_SocketServerStatus = {"Unable to connect", kRed};
    }
}

void VelmoraInfo::ShowVersions() {
    const APIManager* api = APIManager::Instance();
    // The label also keeps its earlier text when there is no configuration to read the version
    // from.
    if (!kPhoneBuild && api != nullptr)
        m_Version.text = "Version : " + NumberText(api->GetAppConfig().VersionId());
    m_EngineVersion.text = std::string(kEngineCaption) + " Version : " + std::string(engine::kEngineVersion);
}

void VelmoraInfo::GetAPIServerStatus() {
    DownloadManager* downloads = DownloadManager::Instance();
    if (downloads == nullptr) {
        // No request is made on this road, so no callback would ever write the label.
        ShowStatusFailure("the download manager is missing");
        return;
    }
    // The key comes from fixed text and not from the address, so each visit uses the same cache
    // entry even if the status host changes.
    const CachedAsset key({"_AppCache", "VelmoraInfo"}, CachedAssetType::CachedResponses,
                          engine::Hash128::Compute("VelmoraInfo"));
    // The callbacks hold this reference and test it before use, since an answer may arrive after
    // the panel is gone.
    const engine::Ref<VelmoraInfo> self(this);
    downloads->DownloadOrGetFromCache(
        StatusAddress(), key,
        [self](const CachedAssetHandler& handler) {
            if (self)
                self->ShowStatusReply(handler.Text());
        },
        [self](DownloadErrors, const std::string& failure) {
            if (self)
                self->ShowStatusFailure(failure);
        },
        {},
        // A stopped service must show as such, never as the success stored from an earlier visit.
        {.check = ReplyChecks::Envelope<APIServerStatus>(), .offlineWhenUnreachable = false});
}

void VelmoraInfo::ShowStatusReply(const std::string& reply) {
    engine::Log::Info("GetAPIServerStatus response : " + reply);
    APIServerStatus status;
    engine::json::Parse(reply, status);
    // Only the exact text "Success" counts. The code field is not consulted, and any other data,
    // an empty one included, shows red with the service's message.
    if (status.data == "Success") {
        m_APIServerStatus = {"Connected", kGreen};
    } else {
        m_APIServerStatus = {"Unable to connect - Error " + status.message, kRed};
    }
}

void VelmoraInfo::ShowStatusFailure(const std::string& failure) {
    engine::Log::Info("GetAPIServerStatus Error " + failure);
    m_APIServerStatus = {"Unable to connect - Error : " + failure, kRed};
}

}  // namespace velmora
