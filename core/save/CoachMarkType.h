#pragma once

#include <cstdint>

namespace velmora {

// The coach marks of the tutorial; stored in the save file as their numbers.
enum class CoachMarkType : std::int32_t {
    None = 0,
    GoToARMode = 1,
    MoveCamera = 2,
    TapFirstAnchor = 3,
    TapSecondAnchor = 4,
    ResetAnchor = 5,
    DoubeTapToFreeLook = 6,
    ExperienceList = 7,
};

}  // namespace velmora
