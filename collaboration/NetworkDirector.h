#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "collaboration/records/ActiveStatusData.h"
#include "collaboration/records/SerializedVectorThree.h"
#include "collaboration/records/TransformData.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The session command director: one operation per shared action. Each builds the action's record,
// hands it to the relay client's send operations (empty until the relay exists) and applies it
// locally at once. One instance lives for the whole run; it keeps the newest group-teleport time
// stamp it applied, which gates teleports that other members send.
class NetworkDirector : public engine::Singleton<NetworkDirector> {
public:
    static constexpr const char* kRemoteMeeplePlaced = "_RemoteMeeplePlaced";

    std::int32_t currentSpaceId = 0;
    // Per command name, the newest time stamp applied.
    std::map<std::string, std::int32_t> FunctionTimeStamp;

    // Raised after the roaming meeple was placed by "_SyncMeeple".
    engine::Event<> UserTeleportEvent;

    void LoadSpace(std::int32_t /*spaceId*/, const std::string& /*scenarioTitle*/) {}

    void BringUpMenu(std::int32_t shelfId, std::int32_t status, std::int32_t type, std::int32_t currentPosId,
                     std::int32_t subtype);
    void NetworkMoveFurniture(std::int32_t id, const engine::Vector3& localPosition,
                              const engine::Quaternion& localRotation);
    void RemoteMeeplePlaced(const engine::Vector3& point);
    void ServerSyncMeeple(const engine::Vector3& localPosition, const engine::Quaternion& localRotation);
    void destroyFurniture(std::int32_t id);

    // Local application of the commands.
    void _BringUpMenu(const ActiveStatusData& asd, bool offlinedata);
    void _RemoteMeeplePlaced(const SerializedVectorThree& record, bool offlinedata);
    void _SyncMeeple(const TransformData& td, bool offlinedata);

private:
    static std::int32_t RelayUserId();
};

}  // namespace velmora
