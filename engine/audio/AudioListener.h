#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The scene's ears: while one is active and enabled, each frame's mix of the audio sources goes
// to the audio device after LateUpdate; with none, the device stays silent while sources go on.
class AudioListener : public Component {
public:
    void LateUpdate() override;
};

}  // namespace engine
