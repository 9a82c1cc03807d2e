#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

// Base of the mouse hooks on model parts (real-scale floors, drawn walls): a press goes to the
// derived class, and the release stops the playspace's tap-and-hold timer.
class InteractionBase : public engine::Component, public engine::IMouseHandler {
public:
    void OnMouseDown() override = 0;
    void OnMouseUp() override;

    void Interact(const std::string& /*objectFamily*/) {}  // no effect
    bool CanInteract() const { return true; }
};

}  // namespace velmora
