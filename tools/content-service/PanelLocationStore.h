#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace velmora::content {

// Slide-panel placements stored through the persistent-storage addresses, per project and
// partition. A record with an id already stored replaces it. With a data folder the records are
// kept in its file kFileName across restarts: read when the store is made, and written whole to a
// temporary file that is then renamed over it on every change, so a stop at any moment leaves
// either the old or the new records. Without a folder they live as long as the process.
class PanelLocationStore {
public:
    static constexpr const char* kFileName = "panelLocations.json";

    // Throws std::runtime_error when the folder's file cannot be read as the store's records.
    explicit PanelLocationStore(std::filesystem::path dataDir = {});

    // Stores one placement record (the client's JSON); returns it as stored, with the storage's
    // bookkeeping fields added. Throws std::runtime_error, storing nothing, when the file cannot
    // be written.
    nlohmann::ordered_json Put(int projectId, const std::string& partition, const nlohmann::json& record);
    nlohmann::ordered_json List(int projectId, const std::string& partition) const;

private:
    using Records = std::map<std::pair<int, std::string>, std::vector<nlohmann::ordered_json>>;

    void Load();
    void Persist(const Records& records, int nextId) const;

    std::filesystem::path file_;  // empty: memory only
    mutable std::mutex mutex_;
    Records records_;
    int nextId_ = 1;
};

}  // namespace velmora::content
