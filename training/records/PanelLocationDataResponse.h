#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "engine/math/Math.h"
#include "training/records/PanelLocationData.h"

namespace velmora {

// Holder of the project's stored slide-panel placements; `response` is empty until the first
// successful load. The reply body is read as `Response` itself, not wrapped in the holder.
struct PanelLocationDataResponse {
    // The same placement position as the stored record's.
    using Location = PanelLocationData::Location;

    struct dataItem {
        std::string id;
        std::string panelId;
        std::string PartitionId;
        std::int32_t ProjectID = 0;
        std::int32_t SpaceId = 0;
        std::int32_t TrainingSectionID = 0;
        PanelLocationDataResponse::Location Location;
        std::string _rid;
        std::string _self;
        std::string _etag;
        std::string _attachments;
        std::int32_t _ts = 0;
        engine::Vector3 panelScale{0.0f};
        ENGINE_JSON_RECORD(dataItem, id, panelId, PartitionId, ProjectID, SpaceId, TrainingSectionID,
                           Location, _rid, _self, _etag, _attachments, _ts, panelScale)
    };

    struct Response {
        std::int32_t code = 0;
        std::vector<dataItem> data;
        std::string message;
        ENGINE_JSON_RECORD(Response, code, data, message)
    };

    std::optional<Response> response;
};

}  // namespace velmora
