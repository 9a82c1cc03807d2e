#include "core/save/VelmoraUser.h"

#include <cstdint>
#include <limits>

namespace velmora {
namespace {

using Record = nlohmann::ordered_json;

// Reads an optional list field: false when present with the wrong shape; `absent` set when the
// field is missing or null.
template <typename T, typename ReadElement>
bool ReadList(const Record& record, const char* name, std::vector<T>& list, bool& absent,
              ReadElement readElement) {
    const auto it = record.find(name);
    absent = it == record.end() || it->is_null();
    if (absent)
        return true;
    if (!it->is_array())
        return false;
    for (const Record& element : *it) {
        T value;
        if (!readElement(element, value))
            return false;
        list.push_back(std::move(value));
    }
    return true;
}

bool ReadText(const Record& element, std::string& text) {
    if (!element.is_string())
        return false;
    text = element.get<std::string>();
    return true;
}

std::optional<std::int32_t> ReadInt32(const Record& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (!value.is_number_integer())
        return std::nullopt;
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > Limits::max())
        return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < Limits::min() || number > Limits::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

bool ReadCoachMark(const Record& element, VelmoraCoachMark& coachMark) {
    if (!element.is_object())
        return false;
    const auto type = element.find("coachMarkType");
    const auto played = element.find("isPlayed");
    if (type == element.end() || played == element.end() || !played->is_boolean())
        return false;
    const std::optional<std::int32_t> number = ReadInt32(*type);
    if (!number)
        return false;
    // Numbers this version does not know are kept as they are, so a rewrite loses nothing.
    coachMark.coachMarkType = static_cast<CoachMarkType>(*number);
    coachMark.isPlayed = played->get<bool>();
    return true;
}

}  // namespace

nlohmann::ordered_json VelmoraUser::ToRecord() const {
    Record coachMarks = Record::array();
    for (const VelmoraCoachMark& coachMark : velmoraCoachMarkList) {
        Record entry = Record::object();
        entry["coachMarkType"] = static_cast<std::int32_t>(coachMark.coachMarkType);
        entry["isPlayed"] = coachMark.isPlayed;
        coachMarks.push_back(std::move(entry));
    }
    Record record = Record::object();
    record["isCoachMarkPlayed"] = isCoachMarkPlayed;
    record["inviteEmailList"] = inviteEmailList;
    record["searchRecentList"] = searchRecentList;
    record["velmoraCoachMarkList"] = std::move(coachMarks);
    return record;
}

std::optional<VelmoraUser> VelmoraUser::FromRecord(const nlohmann::ordered_json& record,
                                                   AbsentLists& absent) {
    if (!record.is_object())
        return std::nullopt;
    const auto flag = record.find("isCoachMarkPlayed");
    if (flag == record.end() || !flag->is_boolean())
        return std::nullopt;
    VelmoraUser user;
    user.isCoachMarkPlayed = flag->get<bool>();
    if (!ReadList(record, "inviteEmailList", user.inviteEmailList, absent.inviteEmailList, ReadText) ||
        !ReadList(record, "searchRecentList", user.searchRecentList, absent.searchRecentList, ReadText) ||
        !ReadList(record, "velmoraCoachMarkList", user.velmoraCoachMarkList, absent.velmoraCoachMarkList,
                  ReadCoachMark)) {
        return std::nullopt;
    }
    return user;
}

}  // namespace velmora
