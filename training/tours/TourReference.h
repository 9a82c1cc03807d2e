#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"

namespace velmora {

class TourStopPoint;
class TourStopUI;

// A stop built from a stop record: its markers on the dollhouse and the real-scale model (either
// may be missing when the model lacks the named part) and its world-space panel.
struct TourReference {
    std::int32_t tourId = 0;
    std::int32_t stopId = 0;
    engine::Ref<TourStopPoint> dollHouseTourStopPoint;
    engine::Ref<TourStopPoint> realScaleTourStopPoint;
    engine::Ref<TourStopUI> tourStopUI;
};

}  // namespace velmora
