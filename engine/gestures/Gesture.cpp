/*
 * Reduces a finger list to one centre, movement, spread or scale. Centre and Spread do the
 * averaging and take a function that picks the position, so the same code serves the current frame
 * (Now) and the last one (Before).
 */
#include "engine/gestures/Gesture.h"

namespace engine {
namespace {

template <typename Position>
Vector2 Centre(const std::vector<Finger>& fingers, Position position) {
    if (fingers.empty())
        return Vector2(0.0f);
    Vector2 sum(0.0f);
    for (const Finger& finger : fingers)
        sum += position(finger);
    return sum / static_cast<float>(fingers.size());
}

// Two fingers 100 pixels apart have their centre 50 from each, so the spread is 50, half their
// distance.
template <typename Position>
float Spread(const std::vector<Finger>& fingers, Position position) {
    if (fingers.empty())
        return 0.0f;
    const Vector2 centre = Centre(fingers, position);
    float sum = 0.0f;
    for (const Finger& finger : fingers)
        sum += glm::distance(position(finger), centre);
    return sum / static_cast<float>(fingers.size());
}

Vector2 Now(const Finger& finger) {
    return finger.screenPosition;
}

Vector2 Before(const Finger& finger) {
    return finger.lastScreenPosition;
}

}  // namespace

Vector2 Gesture::ScreenCenter(const std::vector<Finger>& fingers) {
    return Centre(fingers, Now);
}

Vector2 Gesture::LastScreenCenter(const std::vector<Finger>& fingers) {
    return Centre(fingers, Before);
}

Vector2 Gesture::ScreenDelta(const std::vector<Finger>& fingers) {
    Vector2 sum(0.0f);
    int counted = 0;
    for (const Finger& finger : fingers) {
        if (finger.down)
            continue;
        sum += finger.screenDelta();
        ++counted;
    }
    // When every finger went down this frame nothing was counted, and the division by zero is
    // avoided.
    return counted == 0 ? Vector2(0.0f) : sum / static_cast<float>(counted);
}

float Gesture::ScreenSpread(const std::vector<Finger>& fingers) {
    return Spread(fingers, Now);
}

float Gesture::LastScreenSpread(const std::vector<Finger>& fingers) {
    return Spread(fingers, Before);
}

// Fingers moving from 100 to 150 pixels apart give 75 / 50 = 1.5. Fingers that all lay on one
// point last frame have no spread to divide by, hence the fallback to 1.
float Gesture::PinchScale(const std::vector<Finger>& fingers) {
    if (fingers.size() < 2)
        return 1.0f;
    const float last = LastScreenSpread(fingers);
    return last > 0.0f ? ScreenSpread(fingers) / last : 1.0f;
}

}  // namespace engine
