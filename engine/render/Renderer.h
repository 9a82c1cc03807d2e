#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of everything drawn: an enabled flag (the component's own) and bounds. The local bounds
// are in the object's own space; the world bounds are the axis-aligned box around them after the
// object's transform.
class Renderer : public Component {
public:
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    Bounds bounds() const;

private:
    Bounds localBounds_;
};

}  // namespace engine
