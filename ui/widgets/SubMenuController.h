#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace velmora {

// A sub-menu whose close button plays the "Close" clip of the animation component on its object.
class SubMenuController : public engine::Component {
public:
    static constexpr const char* kCloseClip = "Close";

    engine::Ref<engine::Button> closeButton;

    // Adds CloseAnimation to the close button's click.
    void OnCloseButtonAnimation();
    void CloseAnimation();
};

}  // namespace velmora
