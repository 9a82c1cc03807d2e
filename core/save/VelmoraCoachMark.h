#pragma once

#include "core/save/CoachMarkType.h"

namespace velmora {

// One coach mark of the save file and whether it was shown.
struct VelmoraCoachMark {
    CoachMarkType coachMarkType = CoachMarkType::None;
    bool isPlayed = false;

    bool operator==(const VelmoraCoachMark&) const = default;
};

}  // namespace velmora
