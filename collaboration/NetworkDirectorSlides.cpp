/*
 * Shares a slide panel's placement and edit mode, and applies such records on this device.
 * SyncSlideDeck sends a record and then passes the same record to _SyncSlideDeck, where
 * offlinedata tells a local change (true) from a received one (false). The edit flag is applied
 * first, then the placement is checked, handed to the anchor manager and finally used to move the
 * deck. Each failed check ends the call, so the earlier steps stay in effect.
 */
#include <cmath>
#include <string>

#include "collaboration/DirectorAccess.h"
#include "collaboration/NetworkDirector.h"
#include "core/state/VelmoraManager.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/placement/GlobalAnchorManager.h"
#include "training/slides/SlideDeckManager.h"

namespace velmora {
namespace {

constexpr const char* kSyncSlideDeck = "_SyncSlideDeck";

// Exact comparison, as zero on all three axes is a marker and not a measured size. (1, 0, 1) is
// not zero here and fails IsFinitePositive instead.
bool IsZero(const engine::Vector3& scale) {
    return scale.x == 0.0f && scale.y == 0.0f && scale.z == 0.0f;
}

bool IsFinitePositive(const engine::Vector3& scale) {
    for (const float component : {scale.x, scale.y, scale.z}) {
        // NaN and positive infinity both pass the "<= 0" test unnoticed, hence the separate
        // finiteness test.
        if (!std::isfinite(component) || component <= 0.0f)
            return false;
    }
    return true;
}

// Every panel id of a project begins with its decimal project id and "_".
bool BelongsToOpenProject(const std::string& panelId) {
    const VelmoraManager* state = VelmoraManager::Instance();
    if (!state)
        return false;
    // The "_" belongs to the prefix: with project 12 open, "12_5" matches but "123_5" does not.
    const std::string prefix = std::to_string(state->ProjectId()) + "_";
    return panelId.starts_with(prefix);
}

// The model-local location in world space; the location itself when no real-scale model is loaded.
engine::Vector3 WorldPosition(const PanelLocationData::Location& location) {
    const engine::Vector3 local(location.x, location.y, location.z);
    const PlayspaceManager* playspace = director_detail::Playspace();
    const engine::SceneObject* model = playspace ? playspace->CurrentRealSizeModel() : nullptr;
    return model ? model->transform().TransformPoint(local) : local;
}

}  // namespace

void NetworkDirector::SyncSlideDeck(std::optional<PanelLocationData> pld, bool isEdit) {
    SlideDeckData record;
    record.userId = RelayUserId();
    record.pld = pld.value_or(PanelLocationData{});
    record.editPanel = isEdit;
    director_detail::SendCmd(kSyncSlideDeck, engine::json::ToString(record));
    _SyncSlideDeck(record, true);
}

void NetworkDirector::_SyncSlideDeck(const SlideDeckData& slideDeckData, bool offlinedata) {
    // A member's own record was already applied when it was sent, so a returning copy is ignored.
    if (!offlinedata && slideDeckData.userId == RelayUserId())
        return;
    SlideDeckManager* deck = SlideDeckManager::Instance();
    if (deck)
        deck->EditPanel(slideDeckData.editPanel);
    const PanelLocationData::Data& data = slideDeckData.pld.data;
    if (IsZero(data.panelScale))
        return;
    if (!IsFinitePositive(data.panelScale) || !BelongsToOpenProject(data.id)) {
        engine::Log::Warning("_SyncSlideDeck: dropped the placement " + data.id +
                             ": its scale is not finite and positive, or it is of another project");
        return;
    }
    if (GlobalAnchorManager* anchors = GlobalAnchorManager::Instance()) {
        // Only the member who made the change stores it on the service.
        if (offlinedata)
            StartTask(anchors->SavePanelPosition(data));
        else
            anchors->ReceivePanelPosition(data);
    }
    // The anchor manager gets placements of other panels too; only the panel now shown may move
    // the deck.
    if (!deck || deck->currentuid != data.id)
        return;
    deck->transform().SetPosition(WorldPosition(data.Location));
    deck->transform().SetLocalScale(data.panelScale);
}

}  // namespace velmora
