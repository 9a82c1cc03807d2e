#include "core/status/VelmoraInfo.h"

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadManager.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Hash128.h"

namespace velmora {

void VelmoraInfo::SetVelmoraInfoUI() {
    GetAPIServerStatus();
}

void VelmoraInfo::GetAPIServerStatus() {
    DownloadManager* downloads = DownloadManager::Instance();
    if (downloads == nullptr) {
        ShowStatusFailure("the download manager is missing");
        return;
    }
    const CachedAsset key({"_AppCache", "VelmoraInfo"}, CachedAssetType::CachedResponses,
                          engine::Hash128::Compute("VelmoraInfo"));
    const engine::Ref<VelmoraInfo> self(this);
    downloads->DownloadOrGetFromCache(
        statusHost + std::string(kStatusPath), key,
        [self](const CachedAssetHandler& handler) {
            if (self)
                self->ShowStatusReply(handler.Text());
        },
        [self](DownloadErrors, const std::string& failure) {
            if (self)
                self->ShowStatusFailure(failure);
        });
}

void VelmoraInfo::ShowStatusReply(const std::string& reply) {
    engine::Log::Info("GetAPIServerStatus response : " + reply);
    APIServerStatus status;
    engine::json::Parse(reply, status);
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
