/*
 * Collects the state that a placement record needs from several scene singletons and passes the
 * record on. Sync calls Build and gives the result to the network director; the move and scale
 * handles both end their drags there. Each singleton may be absent, in which case Build fills in
 * an empty id, a zero or the world position.
 */
#include "training/handles/PanelPlacement.h"

#include "collaboration/NetworkDirector.h"
#include "core/state/VelmoraManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/placement/GlobalAnchorManager.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideDeckManager.h"

namespace velmora::panel_placement {

bool HeadMountedDisplayActive() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

engine::Camera* ActiveCamera() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    return cameras ? cameras->currentActiveCamera.Get() : nullptr;
}

PanelLocationData Build(const engine::SceneObject& panel, const engine::Vector3& scale) {
    const VelmoraManager* state = VelmoraManager::Instance();
    const PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    const SlideDeckManager* deck = SlideDeckManager::Instance();
    const AgentTrainingUI* runner = AgentTrainingUI::Instance();
    const engine::SceneObject* model = playspace ? playspace->CurrentRealSizeModel() : nullptr;

    const std::string id = deck ? deck->currentuid : std::string();
    const engine::Vector3 world = panel.transform().position();
    // Local coordinates keep the panel's place relative to the model wherever the model stands:
    // with an unrotated, unscaled model at (10,0,0), a panel at (12,1,0) is recorded as (2,1,0).
    const engine::Vector3 local = model ? model->transform().InverseTransformPoint(world) : world;
    const std::int32_t section =
        runner && runner->CurrentTrainingData ? runner->CurrentTrainingData->trainingSectionId : 0;

    PanelLocationData record;
    // The panel id fills the first two fields alike. The scale comes from the caller and isn't
    // read from the panel.
    record.data = PanelLocationData::Data(
        id, id, GlobalAnchorManager::kPartitionId, state ? state->ProjectId() : 0,
        playspace ? playspace->currentFloorId : 0, section,
        PanelLocationData::Location(local.x, local.y, local.z), scale.x, scale.y, scale.z);
    return record;
}

void Sync(const engine::SceneObject& panel, const engine::Vector3& scale) {
    // Without a director the call does nothing, and no record is built.
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncSlideDeck(Build(panel, scale), false);
}

}  // namespace velmora::panel_placement
