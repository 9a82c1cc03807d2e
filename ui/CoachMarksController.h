#pragma once

#include "core/save/CoachMarkType.h"
#include "engine/scene/Component.h"

namespace velmora {

// The coach marks of one widget set: short hints over the project view.
class CoachMarksController : public engine::Component {
public:
    // Dismisses the visible hint when it is of this type; empty until the coach marks exist.
    void DisableCoachMark(CoachMarkType /*type*/) {}
};

}  // namespace velmora
