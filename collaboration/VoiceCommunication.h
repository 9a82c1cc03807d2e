#pragma once

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"

namespace velmora {

// The voice service's switch of the own microphone. No voice room exists yet, so muting only
// records the wish and logs it.
class VoiceCommunication : public engine::Component {
public:
    bool transmitting = true;

    void MuteSelf(bool mute) {
        transmitting = !mute;
        engine::Log::Info(std::string("MIC Transmit: ") + (transmitting ? "True" : "False"));
    }
};

}  // namespace velmora
