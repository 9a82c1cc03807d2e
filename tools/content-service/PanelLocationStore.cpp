/*
 * Keeps placement records in a map keyed by project and partition, and mirrors the whole map to
 * one JSON file when a data folder is given. Construction reads that file once; afterwards List
 * answers from memory, while Put builds a changed copy, has it written and only then swaps it in.
 * Put and List share one mutex. Load and Persist take no lock themselves: Load runs during
 * construction and Persist under the lock Put holds.
 */
#include "tools/content-service/PanelLocationStore.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace velmora::content {

namespace {

// Missing or wrongly typed parts become 0.0, so {"x": 2} gives x 2.0, y 0.0 and z 0.0. The
// contains tests come first because the const operator[] must not be given an absent key.
nlohmann::ordered_json Vector(const nlohmann::json& record, const char* key) {
    nlohmann::ordered_json out;
    const auto& value =
        record.contains(key) && record[key].is_object() ? record[key] : nlohmann::json::object();
    for (const char* axis : {"x", "y", "z"}) {
        out[axis] = value.contains(axis) && value[axis].is_number() ? value[axis].get<double>() : 0.0;
    }
    return out;
}

std::string Text(const nlohmann::json& record, const char* key) {
    return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : "";
}

int Number(const nlohmann::json& record, const char* key) {
    return record.contains(key) && record[key].is_number_integer() ? record[key].get<int>() : 0;
}

}  // namespace

PanelLocationStore::PanelLocationStore(std::filesystem::path dataDir) {
    // Leaves file_ empty, which Persist takes as memory only.
    if (dataDir.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        throw std::runtime_error("cannot create the data folder " + dataDir.string() + ": " + ec.message());
    }
    file_ = dataDir / kFileName;
    Load();
}

// The file: {"nextId": N, "records": [stored record, ...]}; each record names its project and
// partition.
void PanelLocationStore::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return;  // nothing stored yet
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text yields a discarded value, so broken JSON and a
    // wrong shape end in the same error.
    const auto stored = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (stored.is_discarded() || !stored.is_object() || !stored.contains("nextId") ||
        !stored["nextId"].is_number_integer() || !stored.contains("records") ||
        !stored["records"].is_array()) {
        throw std::runtime_error("the placement file " + file_.string() + " is not the store's records");
    }
    nextId_ = stored["nextId"].get<int>();
    for (const auto& record : stored["records"]) {
        if (!record.is_object()) {
            throw std::runtime_error("the placement file " + file_.string() +
                                     " holds a record that is no object");
        }
        // The map key is rebuilt from the record's own fields, so Put must keep writing ProjectID
        // and PartitionId.
        records_[{Number(record, "ProjectID"), Text(record, "PartitionId")}].push_back(record);
    }
}

void PanelLocationStore::Persist(const Records& records, int nextId) const {
    if (file_.empty()) {
        return;
    }
    nlohmann::ordered_json stored;
    stored["nextId"] = nextId;
    stored["records"] = nlohmann::ordered_json::array();
    for (const auto& [key, list] : records) {
        for (const auto& record : list) {
            stored["records"].push_back(record);
        }
    }
    // Placed beside the target because rename works only within one filesystem; the process id
    // keeps two processes from writing the same temporary file.
    const std::filesystem::path temporary = file_.string() + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << stored.dump(2);
        // Brings buffered write errors into the stream state, so the test below sees them before
        // the rename.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot replace " + file_.string() + ": " + ec.message());
    }
}

nlohmann::ordered_json PanelLocationStore::Put(int projectId, const std::string& partition,
                                               const nlohmann::json& record) {
    std::lock_guard lock(mutex_);
    // One serial feeds _rid, _self and _etag, so a replaced record gets new ones too: with nextId_
    // at 7 the record carries rid7 and the file stores nextId 8.
    const int serial = nextId_;
    nlohmann::ordered_json stored;
    stored["id"] = Text(record, "id");
    stored["panelId"] = Text(record, "panelId");
    stored["PartitionId"] = partition;
    stored["ProjectID"] = projectId;
    stored["SpaceId"] = Number(record, "SpaceId");
    stored["TrainingSectionID"] = Number(record, "TrainingSectionID");
    stored["Location"] = Vector(record, "Location");
    stored["_rid"] = "rid" + std::to_string(serial);
    stored["_self"] = "records/" + std::to_string(serial);
    stored["_etag"] = "etag-" + std::to_string(serial);
    stored["_attachments"] = "attachments/";
    stored["_ts"] = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    stored["panelScale"] = Vector(record, "panelScale");

    // The change is written first and kept only once it is on disk.
    Records changed = records_;
    auto& list = changed[{projectId, partition}];
    bool replaced = false;
    for (auto& existing : list) {
        // Ids are compared only within this project and partition; a replaced record keeps its
        // position in the list.
        if (existing["id"] == stored["id"]) {
            existing = stored;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        list.push_back(stored);
    }
    // Persist throws on failure, which leaves records_ and nextId_ unchanged, so the next Put uses
    // the same serial.
    Persist(changed, serial + 1);
    records_ = std::move(changed);
    nextId_ = serial + 1;
    return stored;
}

nlohmann::ordered_json PanelLocationStore::List(int projectId, const std::string& partition) const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const auto found = records_.find({projectId, partition});
    // An unknown project or partition gives an empty array; find, unlike operator[], adds no
    // entry.
    if (found != records_.end()) {
        for (const auto& record : found->second) {
            list.push_back(record);
        }
    }
    return list;
}

}  // namespace velmora::content
