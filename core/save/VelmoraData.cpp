#include "core/save/VelmoraData.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/BinarySerializer.h"
#include "engine/storage/Paths.h"

namespace velmora {
namespace {

// The save file is written through engine::WriteFileAtomically, whose temporary beside it is named
// "<file>.<pid>.<counter>.tmp"; a write killed before its rename leaves one behind for good.
bool IsTemporaryOf(std::string_view name, std::string_view file) {
    constexpr std::string_view kSuffix = ".tmp";
    return name.size() > file.size() + 1 + kSuffix.size() && name.starts_with(file) &&
           name[file.size()] == '.' && name.ends_with(kSuffix);
}

// Failures are ignored: a temporary that stays is swept again at the next start.
void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view file) {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (IsTemporaryOf(it->path().filename().native(), file))
            stale.push_back(it->path());
    }
    for (const std::filesystem::path& path : stale)
        std::filesystem::remove(path, ec);
}

}  // namespace

void VelmoraData::Awake() {
    directoryPath = engine::Paths::PersistentDataPath() / kFolderName;
    RemoveStaleTemporaries(directoryPath, kFileName);
    // The file, not the folder: a first write killed after creating the folder leaves no file.
    std::error_code ec;
    if (!std::filesystem::exists(FilePath(), ec))
        SaveData();
    LoadData();
}

bool VelmoraData::SaveData() {
    std::error_code ec;
    std::filesystem::create_directories(directoryPath, ec);
    std::string error;
    if (ec) {
        error = "cannot create '" + directoryPath.string() + "': " + ec.message();
    } else if (engine::BinarySerializer::Write(FilePath(), velmoraUser.ToRecord(), &error)) {
        return true;
    }
    engine::Log::Error("VelmoraData: the save file was not written: " + error);
    return false;
}

bool VelmoraData::LoadData() {
    std::string error;
    const std::optional<nlohmann::ordered_json> record = engine::BinarySerializer::Read(FilePath(), &error);
    velmora::VelmoraUser::AbsentLists absent;
    std::optional<velmora::VelmoraUser> user;
    if (record) {
        user = velmora::VelmoraUser::FromRecord(*record, absent);
        if (!user)
            error = "'" + FilePath().string() + "' does not hold a save record";
    }
    if (!user) {
        engine::Log::Error("VelmoraData: the save file could not be read: " + error);
        return false;
    }
    velmoraUser = std::move(*user);
    RepairAbsentLists(absent);
    return true;
}

void VelmoraData::RepairAbsentLists(const velmora::VelmoraUser::AbsentLists& absent) {
    // The lists read as empty already; what is left is to say so and store them.
    const std::pair<bool, const char*> repairs[] = {
        {absent.inviteEmailList, "inviteEmailList was null ... creating new list and saving"},
        {absent.searchRecentList, "searchRecentList was null ... creating new list and saving"},
        {absent.velmoraCoachMarkList, "velmoraCoachMarkList was null ... creating new list and saving"},
    };
    for (const auto& [wasAbsent, message] : repairs) {
        if (!wasAbsent)
            continue;
        engine::Log::Error(message);
        SaveData();
    }
}

bool VelmoraData::CoachMarkPlayed(const VelmoraCoachMark& coachMark) {
    auto& list = velmoraUser.velmoraCoachMarkList;
    const auto entry = std::find_if(list.begin(), list.end(), [&](const VelmoraCoachMark& saved) {
        return saved.coachMarkType == coachMark.coachMarkType;
    });
    if (entry != list.end())
        entry->isPlayed = true;
    return SaveData();
}

bool VelmoraData::CoachMarkPlayed() {
    velmoraUser.isCoachMarkPlayed = true;
    return SaveData();
}

bool VelmoraData::SaveInviteEmail(std::vector<std::string> inviteEmailList) {
    velmoraUser.inviteEmailList = std::move(inviteEmailList);
    return SaveData();
}

bool VelmoraData::SaveRecentProjectSearch(const std::string& projectName) {
    auto& list = velmoraUser.searchRecentList;
    if (std::find(list.begin(), list.end(), projectName) == list.end()) {
        list.insert(list.begin(), projectName);
        if (list.size() > static_cast<std::size_t>(MAX_SEARCH_COUNT))
            list.resize(MAX_SEARCH_COUNT);
    }
    return SaveData();
}

bool VelmoraData::ClearRecentProjects() {
    velmoraUser.searchRecentList.clear();
    return SaveData();
}

}  // namespace velmora
