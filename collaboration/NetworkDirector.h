#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "collaboration/records/ActiveStatusData.h"
#include "collaboration/records/DollhouseAnnotationSyncData.h"
#include "collaboration/records/ScenarioData.h"
#include "collaboration/records/SerializedVectorThree.h"
#include "collaboration/records/SlideDeckData.h"
#include "collaboration/records/TransformData.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Singleton.h"
#include "training/records/TrainingDataContainerClass.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace velmora {

class FurnitureController;
struct ProjectSection;

// The session command director: one operation per shared action. Each builds the action's record,
// hands it to the relay client's send operations (empty until the relay exists) and applies it
// locally at once. One instance lives for the whole run; it keeps the newest group-teleport time
// stamp it applied, which gates teleports that other members send.
class NetworkDirector : public engine::Singleton<NetworkDirector> {
public:
    static constexpr const char* kRemoteMeeplePlaced = "_RemoteMeeplePlaced";
    static constexpr std::int32_t kFirstSpawnId = -100;

    std::int32_t currentSpaceId = -2;
    // The temporary id of the next local spawn: -100, then -101 and so on for the whole run.
    std::int32_t selfSpawnId = kFirstSpawnId;
    // Per command name, the newest time stamp applied.
    std::map<std::string, std::int32_t> FunctionTimeStamp;

    // Raised after the roaming meeple was placed by "_SyncMeeple".
    engine::Event<> UserTeleportEvent;
    // Raised when this user's role from a private-session announcement has been applied.
    engine::Event<> PrivateSessionStartEvent;

    // A training step of this member: built with the relay user id and the playspace's training
    // product id, applied here at once; nothing is sent.
    void SyncTraining(std::int32_t furnitureId, const std::string& trainingGuid, std::int32_t traverseId,
                      const MixedJsonResponseClass::Data& data,
                      const std::optional<SlidesResponseClass::Data>& slideData,
                      TrainingSectionTypes sectionId, std::int32_t trainingSectionId,
                      const std::string& metadata, TrainingDisplayTemplate tra, std::int32_t annotationId);
    // The volatile sync message that the customer's footsteps play; nothing is applied here.
    void SyncFootstepAudio();
    // The slide deck's edit mode and, with a placement, the panel's stored place and scale: sends
    // "_SyncSlideDeck" and applies it here. No placement only switches the edit mode.
    void SyncSlideDeck(std::optional<PanelLocationData> pld, bool isEdit);

    // Ends a running training demo, hands "_LoadSpaceNew" and a hide of the current space's
    // annotation to the relay and records the space as the playspace's currentFloorId when it is
    // not the current one; a non-empty title starts that scenario of the space. It does not load a
    // space.
    void LoadSpace(std::int32_t spaceId, const std::string& scenarioTitle);

    void BringUpMenu(std::int32_t shelfId, std::int32_t status, std::int32_t type, std::int32_t currentPosId,
                     std::int32_t subtype);
    void NetworkMoveFurniture(std::int32_t id, const engine::Vector3& localPosition,
                              const engine::Quaternion& localRotation);
    void RemoteMeeplePlaced(const engine::Vector3& point);
    void ServerSyncMeeple(const engine::Vector3& localPosition, const engine::Quaternion& localRotation);
    void destroyFurniture(std::int32_t id);

    // Closes the menus and places a pair of copies of the loaded catalogue object at the world
    // point (the dollhouse copy at the same local position), with disabled handles, under the next
    // temporary id, then asks the relay for the counter "SpawnId". For the family "Floor" or none
    // the height is that of the object tagged "Floor". Nothing is placed without the object's
    // loaded model or without both models of a space.
    void SpawnObject(float x, float y, float z, std::int32_t objectId);
    // Replaces the model of a registered interactable by the catalogue object, keeping its id and
    // pose, then hands "SyncModelData" to the relay. An id that is not registered, or an object
    // whose model is not loaded, changes nothing and sends nothing.
    void ReplaceObject(std::int32_t furnitureId, std::int32_t spawnId);
    // Loads the first catalogue object of that id in the furniture menu's families (none: nothing)
    // and calls onComplete once its model exists.
    void LoadSpawnableObject(std::int32_t objectId, std::function<void()> onComplete);
    // Opens a section, or a space of the current section, for this member; nothing is sent.
    void SyncProjectSectionSelection(const ProjectSection& section);
    void SyncSpaceSelection(const ProjectSection& section, std::int32_t sectionObjectId);

    // Opens (action 0) or closes (action 1, empty name) a space annotation for every member whose
    // current space is spaceId: sends "_SyncDollhouseAnnotation", then applies it here.
    void SyncDollhouseAnnotation(std::int32_t spaceId, const std::string& annotatedObject,
                                 std::int32_t action);

    // Local application of the commands.
    // The record carries no user id, so an own echo applies too.
    void _SyncDollhouseAnnotation(const DollhouseAnnotationSyncData& data);
    void _BringUpMenu(const ActiveStatusData& asd, bool offlinedata);
    void _LoadSpaceNew(const ScenarioData& scenarioData, bool offlinedata);
    void _SyncProjectSectionSelection(const std::string& json, bool offlinedata);
    void _SyncSpaceSelection(const std::string& json, bool offlinedata);
    void _RemoteMeeplePlaced(const SerializedVectorThree& record, bool offlinedata);
    void _SyncMeeple(const TransformData& td, bool offlinedata);
    // Makes the step's station (trainingId + 10000) the active furniture when it is registered,
    // then hands the step to the runner.
    void _SyncTraining(const TrainingDataContainerClass& TrainingData, bool offlinedata);
    // Switches the deck's edit mode; then a placement with a finite positive scale whose panel id
    // belongs to the open project is stored (on the service only by the member who made it) and
    // places the deck when that id is the deck's current one.
    void _SyncSlideDeck(const SlideDeckData& slideDeckData, bool offlinedata);

private:
    static std::int32_t RelayUserId();
    // One copy of a catalogue model under the parent, with a FurnitureController and disabled
    // handles on its object (the copy's first child); the object's controller.
    FurnitureController& PlaceCopy(const engine::SceneObject& model, engine::SceneObject& parent,
                                   std::int32_t id, bool dollhouse);
};

}  // namespace velmora
