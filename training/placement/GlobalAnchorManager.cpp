/*
 * Runs the placement requests as coroutines and merges their results into one cached list. A save
 * writes the cache, enters unsaved_, posts, and after a success starts a load; a load replaces the
 * cache and then lays the remaining unsaved_ entries back over it. Sends and confirmations draw
 * their numbers from one counter, so comparing two numbers tells which came first, whatever order
 * the replies arrive in. Lookups read the cache alone and never wait for a request.
 */
#include "training/placement/GlobalAnchorManager.h"

#include <utility>
#include <vector>

#include "core/config/APIManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace velmora {
namespace {

const PanelAPI* Addresses() {
    const APIManager* api = APIManager::Instance();
    return api ? &api->GetAppConfig().panelAPI : nullptr;
}

std::int32_t OpenProjectId() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->ProjectId() : 0;
}

bool Succeeded(const engine::WebRequest& request) {
    return request.Result() == engine::WebRequestResult::Success;
}

}  // namespace

engine::Task GlobalAnchorManager::GetAllPanelPosition() {
    const PanelAPI* addresses = Addresses();
    if (!addresses)
        co_return;
    const engine::Ref<GlobalAnchorManager> self(this);
    // Taken before the wait, so the number marks when the list was asked for, not when it arrived.
    const std::uint64_t sentAt = ++requestCounter_;
    const std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Get(addresses->ApiGetPanelsPositionDataByProjectId(OpenProjectId()));
    request->Send();
    co_await engine::WaitUntilDone(*request);
    // The object may be gone after the wait, so self is tested before any member is touched.
    if (!self)
        co_return;
    if (!Succeeded(*request)) {
        engine::Log::Error("GetAllPanelPosition error");
        co_return;
    }
    PanelLocationDataResponse::Response response;
    if (!engine::json::Parse(request->Text(), response)) {
        engine::Log::Error("GetAllPanelPosition error: the reply is not a placement list");
        co_return;
    }
    ApplyLoaded(std::move(response), sentAt);
}

void GlobalAnchorManager::ApplyLoaded(PanelLocationDataResponse::Response response, std::uint64_t sentAt) {
    if (sentAt < newestApplied_)
        return;  // a newer list is in place already
    newestApplied_ = sentAt;
    pdr.response = std::move(response);
    std::vector<PanelLocationData::Data> resend;
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        const UnsavedPlacement& placement = it->second;
        // A load sent after the confirmation lists the save itself. Say the save is sent as 5, a
        // load as 6, the confirmation is 7 and the reload 8: list 6 keeps the entry, since 7 < 6
        // is false, and list 8 erases it. If 8 arrives first, list 6 is dropped above.
        if (placement.confirmedAt != 0 && placement.confirmedAt < sentAt) {
            it = unsaved_.erase(it);
            continue;
        }
        SavePanelPositionLocal(placement.data);
        if (placement.failed)
            resend.push_back(placement.data);
        ++it;
    }
    // Started after the loop because SavePanelPosition replaces its entry in unsaved_, clearing
    // the failed mark the loop reads.
    for (PanelLocationData::Data& data : resend)
        StartTask(SavePanelPosition(std::move(data)));
}

engine::Task GlobalAnchorManager::SavePanelPosition(PanelLocationData::Data data) {
    SavePanelPositionLocal(data);
    const PanelAPI* addresses = Addresses();
    if (!addresses)
        co_return;
    const engine::Ref<GlobalAnchorManager> self(this);
    const std::uint64_t sentAt = ++requestCounter_;
    // A second save of the id overwrites this entry, so the stored sentAt names the latest save
    // and ConcludeSave can ignore the earlier reply.
    unsaved_[data.id] = UnsavedPlacement{data, sentAt, 0, false};
    engine::WebForm form;
    form.AddField("data", engine::json::ToString(data));
    const std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Post(addresses->ApiPostPanelPositionData(), form);
    request->Send();
    co_await engine::WaitUntilDone(*request);
    if (!self)
        co_return;
    const bool succeeded = Succeeded(*request);
    if (!succeeded) {
        const bool networkError = request->Result() == engine::WebRequestResult::ConnectionError;
        engine::Log::Error(networkError ? "True" : "False");
    }
    ConcludeSave(data.id, sentAt, succeeded);
    // A failure starts no load, so its resend waits for the next successful one instead of looping
    // while requests fail.
    if (succeeded)
        StartTask(GetAllPanelPosition());
}

void GlobalAnchorManager::ConcludeSave(const std::string& id, std::uint64_t sentAt, bool succeeded) {
    const auto found = unsaved_.find(id);
    // A later save or a received placement of the id has taken this one's place.
    if (found == unsaved_.end() || found->second.sentAt != sentAt)
        return;
    if (succeeded)
        found->second.confirmedAt = ++requestCounter_;
    else
        found->second.failed = true;
}

void GlobalAnchorManager::ReceivePanelPosition(const PanelLocationData::Data& data) {
    SavePanelPositionLocal(data);
    unsaved_.erase(data.id);
}

// The pointer aims into the cached vector, so it must not be kept across a load or an append.
const PanelLocationDataResponse::dataItem* GlobalAnchorManager::Find(const std::string& id) const {
    if (!pdr.response)
        return nullptr;
    for (const PanelLocationDataResponse::dataItem& item : pdr.response->data) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

engine::Vector3 GlobalAnchorManager::GetPanelPosition(const std::string& id) const {
    const PanelLocationDataResponse::dataItem* item = Find(id);
    return item ? engine::Vector3(item->Location.x, item->Location.y, item->Location.z)
                : engine::Vector3(0.0f);
}

engine::Vector3 GlobalAnchorManager::GetPanelScale(const std::string& id) const {
    const PanelLocationDataResponse::dataItem* item = Find(id);
    return item ? item->panelScale : engine::Vector3(kDefaultScale);
}

void GlobalAnchorManager::SavePanelPositionLocal(const PanelLocationData::Data& data) {
    if (!pdr.response)
        pdr.response = PanelLocationDataResponse::Response{};
    const PanelLocationData::Location location(data.Location.x, data.Location.y, data.Location.z);
    // Stops at the first match, the same record Find returns, so lookups see the update even if
    // the id is listed twice.
    for (PanelLocationDataResponse::dataItem& item : pdr.response->data) {
        if (item.id == data.id) {
            item.Location = location;
            item.panelScale = data.panelScale;
            return;
        }
    }
    PanelLocationDataResponse::dataItem added;
    added.id = data.id;
    added.panelId = data.panelId;
    added.Location = location;
    added.panelScale = data.panelScale;
    pdr.response->data.push_back(std::move(added));
}

}  // namespace velmora
