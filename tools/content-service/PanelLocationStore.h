#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace velmora::content {

// Slide-panel placements stored through the persistent-storage addresses, kept in memory per
// project and partition for the life of the process. A record with an id already stored replaces it.
class PanelLocationStore {
public:
    // Stores one placement record (the client's JSON); returns it as stored, with the storage's
    // bookkeeping fields added.
    nlohmann::ordered_json Put(int projectId, const std::string& partition, const nlohmann::json& record);
    nlohmann::ordered_json List(int projectId, const std::string& partition) const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<int, std::string>, std::vector<nlohmann::ordered_json>> records_;
    int nextId_ = 1;
};

}  // namespace velmora::content
