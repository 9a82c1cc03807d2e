#pragma once

namespace velmora {

// The action of a tappable object: what happens once its tap component has run its click handlers.
// A component of the object implements it; the tap component takes the first it finds at start.
class IInteractInterface {
public:
    virtual ~IInteractInterface() = default;
    virtual void OnAction() = 0;
};

}  // namespace velmora
