#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// The tour annotation panel of a widget set. The tours come with the training runner; until then
// the panel stays hidden and resetting it has nothing to slide back.
class TourAnnotationScreen : public engine::Component {
public:
    void ResetAnnotationScreen() {}
};

}  // namespace velmora
