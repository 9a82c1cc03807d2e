/*
 * Narrows the list from Fingers::All() in three steps: stale manual choices are dropped, each
 * finger is tested against the manual choice and the UI flag, and the count is checked last.
 */
#include "engine/gestures/FingerFilter.h"

#include <algorithm>

#include "engine/gestures/Fingers.h"

namespace engine {

std::vector<Finger> FingerFilter::UpdateAndGetFingers() {
    const std::vector<Finger>& all = Fingers::All();
    // Manually chosen fingers leave the selection once they are no longer down.
    std::erase_if(manual_, [&](int index) {
        return std::none_of(all.begin(), all.end(), [&](const Finger& f) { return f.index == index; });
    });
    std::vector<Finger> chosen;
    for (const Finger& finger : all) {
        // Asked after the pruning above, so once the last chosen finger has gone every finger is
        // considered again.
        if (HasManualFingers() && std::find(manual_.begin(), manual_.end(), finger.index) == manual_.end())
            continue;
        if (ignoreStartedOverUI && finger.startedOverUI)
            continue;
        chosen.push_back(finger);
    }
    // Counts what survived the loop: with 2 required, three fingers of which one was left out
    // still pass.
    if (requiredFingerCount > 0 && static_cast<int>(chosen.size()) != requiredFingerCount)
        chosen.clear();
    return chosen;
}

void FingerFilter::AddFinger(const Finger& finger) {
    if (std::find(manual_.begin(), manual_.end(), finger.index) == manual_.end())
        manual_.push_back(finger.index);
}

void FingerFilter::RemoveFinger(const Finger& finger) {
    std::erase(manual_, finger.index);
}

void FingerFilter::RemoveAllFingers() {
    manual_.clear();
}

}  // namespace engine
