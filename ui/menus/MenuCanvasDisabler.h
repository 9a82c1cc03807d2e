#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BaseRaycaster;
}  // namespace engine

namespace velmora {

// The click-away closer: once a frame, a press of the primary pointer (mouse button 0 or a touch)
// closes every furniture menu of the current widget set, unless the press lands on one of the
// menus (whose own buttons then act) or a menu was shown by this very press (the tap on an
// interactable that opens it), or `clickedOnObject` is set. In every frame without a press the
// flag is cleared. Active while the scene keeps it so; lives with its object.
class MenuCanvasDisabler : public engine::Component {
public:
    bool clickedOnObject = false;

    void Update() override;
    // Whether the raycaster finds anything under the current pointer position.
    static bool IsPointerOverUIObject(engine::BaseRaycaster& raycaster);

private:
    static bool PrimaryPointerWentDown();
    bool PressedOnMenu() const;
};

}  // namespace velmora
