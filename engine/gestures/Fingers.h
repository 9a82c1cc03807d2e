#pragma once

#include <vector>

#include "engine/gestures/Finger.h"

namespace engine {

class Engine;

// The fingers of the current frame, built from engine::Input's touches (on the desktop the left
// mouse button is one finger; Ctrl and Shift at the press make two). A finger is tracked from the
// frame it goes down until the frame it is lifted, so each keeps where it began and whether the
// 2D UI (the scene's EventSystem) lay under that point. The list is brought up to date by the
// first call in each frame; a touch first seen after its first frame counts as beginning where it
// is then. Install adds the update as a hook right after engine::Input's, so no start is missed
// even in frames nobody asks. Main thread only; the state is process-wide, like engine::Input's.
class Fingers {
public:
    // Call after Input::Install.
    static void Install(Engine& engine);
    static const std::vector<Finger>& All();
    // Forgets every tracked finger (tests, a new engine).
    static void Reset();
};

}  // namespace engine
