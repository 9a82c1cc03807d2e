#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// A spinner: turns its object about its local (0, 0, -1) axis at a steady speed each frame.
class LoadingImage : public engine::Component {
public:
    float _mfRotationSpeed = 0.0f;  // degrees per second

    void Update() override;
};

}  // namespace velmora
