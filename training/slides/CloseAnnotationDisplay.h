#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

// The close button of the slide deck's annotation display: a click on its button, or a mouse press
// on its collider, closes the display.
class CloseAnnotationDisplay : public engine::Component, public engine::IMouseHandler {
public:
    void Awake() override;
    void OnMouseDown() override;

private:
    void Close();
};

}  // namespace velmora
