#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// Placed on hand models in the scene; it does nothing.
class HandScaler : public engine::Component {};

}  // namespace velmora
