#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// A placeholder the scene may put on a panel; it has no behaviour.
class TabBtnNavigation : public engine::Component {};

}  // namespace velmora
