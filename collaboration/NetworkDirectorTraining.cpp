/*
 * Opens a training section on this device and passes footstep events to the relay client.
 * SyncTraining packs its arguments into one record and applies it directly through _SyncTraining,
 * which looks up the training's station before the training interface shows the section.
 * SyncFootstepAudio only hands over a function name with an empty payload and applies nothing
 * here.
 */
#include "collaboration/DirectorAccess.h"
#include "collaboration/NetworkDirector.h"
#include "collaboration/SocketNetworkManager.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/runner/AgentTrainingUI.h"

namespace velmora {
namespace {

constexpr const char* kSyncFootstepAudio = "_SyncFootstepAudio";
// A station's training product id and its registry id differ by this offset.
constexpr std::int32_t kTrainingFurnitureOffset = 10000;

}  // namespace

void NetworkDirector::SyncTraining(std::int32_t furnitureId, const std::string& trainingGuid,
                                   std::int32_t traverseId, const MixedJsonResponseClass::Data& data,
                                   const std::optional<SlidesResponseClass::Data>& slideData,
                                   TrainingSectionTypes sectionId, std::int32_t trainingSectionId,
                                   const std::string& metadata, TrainingDisplayTemplate tra,
                                   std::int32_t annotationId) {
    const PlayspaceManager* playspace = director_detail::Playspace();
    // Without a playspace manager the id becomes -1, which _SyncTraining reads as "no station".
    const std::int32_t trainingId = playspace ? playspace->CurrentTrainingProductId : -1;
    const TrainingDataContainerClass record(RelayUserId(), furnitureId, trainingGuid, data, slideData,
                                            sectionId, trainingSectionId, metadata, trainingId, traverseId,
                                            tra, annotationId);
    _SyncTraining(record, true);
}

void NetworkDirector::_SyncTraining(const TrainingDataContainerClass& TrainingData, bool offlinedata) {
    // Local calls pass true, since their record carries this user's own id and would otherwise be
    // skipped.
    if (!offlinedata && TrainingData.userId == RelayUserId())
        return;
    FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    // Training product 25 gives station 10025. The value -1 would give 9999, a possible id, so -1
    // is ruled out before the lookup.
    const std::int32_t stationId = TrainingData.trainingId + kTrainingFurnitureOffset;
    if (TrainingData.trainingId != -1 && registry && registry->Find(stationId))
        registry->getFurnitureHoldersById(stationId);
    // Runs even when no station was found, so the section does not depend on the registry.
    if (AgentTrainingUI* training = AgentTrainingUI::Instance())
        training->ShowSectionObject(TrainingData);
}

void NetworkDirector::SyncFootstepAudio() {
    if (SocketNetworkManager* relay = SocketNetworkManager::Instance())
        relay->SendSyncData(kSyncFootstepAudio, "");
}

}  // namespace velmora
