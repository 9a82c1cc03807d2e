#pragma once

#include <vector>

#include "engine/gestures/Finger.h"

namespace engine {

// Chooses which of this frame's fingers a gesture uses. By default every finger; once fingers
// were added by hand, only those that are still down. Fingers that began over the 2D UI are left
// out when `ignoreStartedOverUI` is set; with `requiredFingerCount` above 0 the filter yields
// nothing unless exactly that many fingers remain. A plain value: each gesture owns its own.
class FingerFilter {
public:
    bool ignoreStartedOverUI = true;
    int requiredFingerCount = 0;  // 0: any number

    FingerFilter() = default;
    explicit FingerFilter(bool ignoreStartedOverUI) : ignoreStartedOverUI(ignoreStartedOverUI) {}

    // The fingers to use this frame.
    std::vector<Finger> UpdateAndGetFingers();

    // Manual selection by finger index.
    void AddFinger(const Finger& finger);
    void RemoveFinger(const Finger& finger);
    void RemoveAllFingers();
    bool HasManualFingers() const { return !manual_.empty(); }

private:
    std::vector<int> manual_;
};

}  // namespace engine
