#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"
#include "training/records/PanelLocationData.h"
#include "training/records/PanelLocationDataResponse.h"

namespace velmora {

// The store of the open project's slide-panel placements: loads them all from the content
// service when a project has loaded, answers position and scale lookups by panel id, and saves a
// placement in memory at once, then on the service, then reloads.
//
// Saves the service does not have yet are kept over reloads: a save waiting for its POST, or
// whose reload has not arrived, is laid over every list loaded meanwhile, and a failed save is
// sent again after the next successful load, unless a placement of that id was received from
// another member since. A reply of a load sent before the newest one applied is dropped, so an
// older list never hides a newer one.
class GlobalAnchorManager : public engine::Singleton<GlobalAnchorManager> {
public:
    static constexpr const char* kPartitionId = "velmora";
    static constexpr float kDefaultScale = 0.002f;

    // The cache: no list until the first successful load.
    PanelLocationDataResponse pdr;

    // Loads every placement of the open project and replaces the cached list. Failures are logged;
    // the cache then stays as it was.
    engine::Task GetAllPanelPosition();
    // Stores the placement in memory at once, POSTs it, and on success reloads on this store.
    engine::Task SavePanelPosition(PanelLocationData::Data data);
    // A placement another member made: kept in memory only, since its maker stores it on the
    // service; it cancels the resend of a failed save of the same id.
    void ReceivePanelPosition(const PanelLocationData::Data& data);

    // The stored position local to the real-scale model, or (0, 0, 0) without a record.
    engine::Vector3 GetPanelPosition(const std::string& id) const;
    // The stored scale, or (0.002, 0.002, 0.002) without a record.
    engine::Vector3 GetPanelScale(const std::string& id) const;
    // Updates the first cached record of the id, or appends one (starting a list when none).
    void SavePanelPositionLocal(const PanelLocationData::Data& data);

private:
    // A save the service may not have yet. `confirmedAt`: the request counter when its POST
    // succeeded (0 while waiting); a load sent after that lists it.
    struct UnsavedPlacement {
        PanelLocationData::Data data;
        std::uint64_t sentAt = 0;
        std::uint64_t confirmedAt = 0;
        bool failed = false;
    };

    const PanelLocationDataResponse::dataItem* Find(const std::string& id) const;
    // Replaces the list by a loaded one sent at `sentAt`, keeps the unsaved placements over it and
    // sends the failed ones again.
    void ApplyLoaded(PanelLocationDataResponse::Response response, std::uint64_t sentAt);
    void ConcludeSave(const std::string& id, std::uint64_t sentAt, bool succeeded);

    std::uint64_t requestCounter_ = 0;  // counts every GET and POST sent and every POST confirmed
    std::uint64_t newestApplied_ = 0;   // when the list applied last was sent
    std::map<std::string, UnsavedPlacement> unsaved_;
};

}  // namespace velmora
