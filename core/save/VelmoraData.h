#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/VelmoraUser.h"
#include "engine/scene/Component.h"

namespace velmora {

// Owner of the save file "velmoradata.binary" in the "Data" folder of the persistent directory:
// reads it when created (first writing the default record when the file is missing, and removing
// the temporary an interrupted write left) and rewrites the whole file, atomically, after every
// change. Operations that change the record return false when the file could not be written; the
// record in memory keeps the change. Main thread only.
class VelmoraData : public engine::Component {
public:
    static constexpr int MAX_SEARCH_COUNT = 5;
    static constexpr std::string_view kFolderName = "Data";
    static constexpr std::string_view kFileName = "velmoradata.binary";

    VelmoraData() = default;
    // `defaultRecord` is the record used until the file is read, and written on the first run.
    explicit VelmoraData(velmora::VelmoraUser defaultRecord) : velmoraUser(std::move(defaultRecord)) {}

    velmora::VelmoraUser velmoraUser;
    std::filesystem::path directoryPath;

    // The record in memory; the coach-mark controller edits its list here, then calls SaveData.
    velmora::VelmoraUser& VelmoraUser() { return velmoraUser; }
    std::filesystem::path FilePath() const { return directoryPath / kFileName; }

    void Awake() override;

    bool SaveData();
    // Replaces the record in memory with the file's and repairs lists an older file lacked. False
    // (logged) when the file is missing or is not a save record; the record in memory then stays.
    bool LoadData();

    // Marks the first saved entry of the coach mark's type as played (adds none); saves either way.
    bool CoachMarkPlayed(const VelmoraCoachMark& coachMark);
    // Marks the whole tutorial as played and saves.
    bool CoachMarkPlayed();
    bool SaveInviteEmail(std::vector<std::string> inviteEmailList);
    // A new name goes to the front of the recent searches and the oldest beyond MAX_SEARCH_COUNT
    // are dropped; a name already there changes nothing. Saves either way.
    bool SaveRecentProjectSearch(const std::string& projectName);
    bool ClearRecentProjects();

private:
    void RepairAbsentLists(const velmora::VelmoraUser::AbsentLists& absent);
};

}  // namespace velmora
