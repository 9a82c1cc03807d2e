#include "tools/content-service/PanelLocationStore.h"

#include <chrono>

namespace velmora::content {

namespace {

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

nlohmann::ordered_json PanelLocationStore::Put(int projectId, const std::string& partition,
                                               const nlohmann::json& record) {
    std::lock_guard lock(mutex_);
    const int serial = nextId_++;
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

    auto& list = records_[{projectId, partition}];
    for (auto& existing : list) {
        if (existing["id"] == stored["id"]) {
            existing = stored;
            return stored;
        }
    }
    list.push_back(stored);
    return stored;
}

nlohmann::ordered_json PanelLocationStore::List(int projectId, const std::string& partition) const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const auto found = records_.find({projectId, partition});
    if (found != records_.end()) {
        for (const auto& record : found->second) {
            list.push_back(record);
        }
    }
    return list;
}

}  // namespace velmora::content
