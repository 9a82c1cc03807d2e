#pragma once

#include <cstdint>

namespace velmora {

// The kind of a project section (`ProjectSection::SectionID`); 6 to 11 are not used.
enum class ProjectSectionType : std::int32_t {
    None = 0,
    Image = 1,
    Video = 2,
    Contact = 3,
    Timeline = 4,
    Space = 5,
    Video360 = 12,
    PanoImage = 13,
};

}  // namespace velmora
