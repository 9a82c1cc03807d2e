#pragma once

#include "core/save/CoachMarkType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// One configured hint of the coach marks: its type, the screen that shows it (an object carrying
// an image) and how it behaves.
struct CoachMark {
    CoachMarkType coachMarkType = CoachMarkType::None;
    engine::Ref<engine::SceneObject> coachMarkScreen;
    bool disableAutomatic = false;  // hides by itself after the controller's screenDisableTime
    bool canPlayAgain = false;      // may be shown any number of times
    bool isPlayed = false;          // already shown
};

}  // namespace velmora
