#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/VelmoraCoachMark.h"

namespace velmora {

// The user's interface history kept in the save file.
struct VelmoraUser {
    bool isCoachMarkPlayed = false;
    std::vector<std::string> inviteEmailList;
    std::vector<std::string> searchRecentList;  // newest first
    std::vector<VelmoraCoachMark> velmoraCoachMarkList;

    // Which lists a stored record lacked (written by an older version); they read as empty.
    struct AbsentLists {
        bool inviteEmailList = false;
        bool searchRecentList = false;
        bool velmoraCoachMarkList = false;
    };

    // The stored form: the four fields by name, in declaration order.
    nlohmann::ordered_json ToRecord() const;
    // Empty when the value is not such a record: not an object, no flag, or a field of the wrong
    // type. A list that is missing or null is not a fault; it is reported in `absent`.
    static std::optional<VelmoraUser> FromRecord(const nlohmann::ordered_json& record, AbsentLists& absent);

    bool operator==(const VelmoraUser&) const = default;
};

}  // namespace velmora
