#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// Mouse hook on a real-scale floor that stops the tap-and-hold timer.
class InteractiveFloor : public engine::Component {};

}  // namespace velmora
