#pragma once

#include <vector>

#include "engine/gestures/Finger.h"

namespace engine {

// Measures of a set of fingers in screen pixels. The centre is the mean finger position; the
// spread is the mean distance of the fingers from their centre.
class Gesture {
public:
    static Vector2 ScreenCenter(const std::vector<Finger>& fingers);
    static Vector2 LastScreenCenter(const std::vector<Finger>& fingers);
    // The mean movement of the fingers this frame; zero without fingers. Fingers that went down
    // this frame have not moved yet and are left out of the mean.
    static Vector2 ScreenDelta(const std::vector<Finger>& fingers);
    static float ScreenSpread(const std::vector<Finger>& fingers);
    static float LastScreenSpread(const std::vector<Finger>& fingers);
    // Spread now over spread last frame: above 1 when the fingers spread apart; 1 with fewer
    // than two fingers or a zero spread.
    static float PinchScale(const std::vector<Finger>& fingers);
};

}  // namespace engine
