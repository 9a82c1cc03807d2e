#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

class ButtonConttollerr;

// A head-mounted bar of mesh buttons with a single selection. At start it collects every bar
// button of the scene.
class ButtonBarController : public engine::Component {
public:
    std::vector<engine::Ref<ButtonConttollerr>> buttonControllers;

    void Start() override;
    // Unselects every button of the bar (normal look) and selects the given one (active gazed).
    void Select(ButtonConttollerr& bc);
};

}  // namespace velmora
