#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/json/Record.h"
#include "engine/math/Math.h"

namespace velmora {

// The stored placement of a training section's slide panel, sent to the service and synced to
// the members of a session.
struct PanelLocationData {
    // Position local to the real-scale model of the current floor.
    struct Location {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;

        Location() = default;
        Location(float x, float y, float z) : x(x), y(y), z(z) {}

        ENGINE_JSON_RECORD(Location, x, y, z)
    };

    struct Data {
        std::string id;  // the panel id: project, floor and training section ids and "_SlidePanel"
        std::string panelId;
        std::string PartitionId;
        std::int32_t ProjectID = 0;
        std::int32_t SpaceId = 0;
        std::int32_t TrainingSectionID = 0;
        PanelLocationData::Location Location;
        engine::Vector3 panelScale{0.0f};

        Data() = default;
        Data(std::string id, std::string panelId, std::string partitionId, std::int32_t projectId,
             std::int32_t spaceId, std::int32_t trainingSectionId, PanelLocationData::Location location,
             float scaleX, float scaleY, float scaleZ)
            : id(std::move(id)),
              panelId(std::move(panelId)),
              PartitionId(std::move(partitionId)),
              ProjectID(projectId),
              SpaceId(spaceId),
              TrainingSectionID(trainingSectionId),
              Location(location),
              panelScale(scaleX, scaleY, scaleZ) {}

        ENGINE_JSON_RECORD(Data, id, panelId, PartitionId, ProjectID, SpaceId, TrainingSectionID, Location,
                           panelScale)
    };

    PanelLocationData::Data data;
    ENGINE_JSON_RECORD(PanelLocationData, data)
};

}  // namespace velmora
