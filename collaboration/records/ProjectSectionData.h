#pragma once

#include <cstdint>

#include "core/records/ProjectSection.h"
#include "engine/json/Record.h"

namespace velmora {

// Payload of "_SyncProjectSectionSelection": a project section opened.
struct ProjectSectionData {
    std::int32_t UserID = 0;
    ProjectSection projectSection;
    ENGINE_JSON_RECORD(ProjectSectionData, UserID, projectSection)
};

}  // namespace velmora
