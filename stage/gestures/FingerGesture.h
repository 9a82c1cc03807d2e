#pragma once

#include "engine/gestures/FingerFilter.h"
#include "engine/scene/Component.h"

namespace velmora {

// Base of the gesture components that read this frame's fingers through their own filter
// (`Use`), which leaves out fingers that began over the 2D UI. The filter's other settings come
// from the scene; the three finger operations pass straight to it for manual selection.
class FingerGesture : public engine::Component {
public:
    engine::FingerFilter Use{true};

    void AddFinger(const engine::Finger& finger) { Use.AddFinger(finger); }
    void RemoveFinger(const engine::Finger& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
};

}  // namespace velmora
