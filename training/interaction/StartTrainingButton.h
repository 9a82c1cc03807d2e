#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace velmora {

// A scene button that restarts a station's training: it puts the cockpit controls back and taps
// the station's real-scale copy, which opens its training menu. A FurnitureId that the furniture
// registry does not know only resets the controls.
class StartTrainingButton : public engine::Component {
public:
    std::int32_t FurnitureId = 0;

    void StartTraining();
};

}  // namespace velmora
