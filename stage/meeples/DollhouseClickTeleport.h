#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// Tap on a dollhouse floor that teleports the viewer there.
class DollhouseClickTeleport : public engine::Component {};

}  // namespace velmora
