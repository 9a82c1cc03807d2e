#pragma once

#include <cstdint>

#include "core/records/ProjectSection.h"
#include "engine/json/Record.h"

namespace velmora {

// Payload of "_SyncProjectSectionObjectSelection": a space of the current section chosen. The
// key "ProjectSectionData" holds a ProjectSection.
struct ProjectSectionObjectSelectionData {
    ProjectSection ProjectSectionData;
    std::int32_t SectionObjectID = 0;
    std::int32_t UserId = 0;
    ENGINE_JSON_RECORD(ProjectSectionObjectSelectionData, ProjectSectionData, SectionObjectID, UserId)
};

}  // namespace velmora
