#pragma once

#include <cstdint>
#include <string>

#include "core/records/ProjectSectionType.h"
#include "engine/json/Record.h"

namespace velmora {

// One section of a project.
struct ProjectSection {
    std::int32_t ProjectID = 0;
    std::int32_t ProjectSectionID = 0;
    std::int32_t SectionID = 0;  // a ProjectSectionType value
    std::string SectionName;
    std::string ProjectSectionName;  // the title shown on the section's button

    ENGINE_JSON_RECORD(ProjectSection, ProjectID, ProjectSectionID, SectionID, SectionName,
                       ProjectSectionName)
};

}  // namespace velmora
