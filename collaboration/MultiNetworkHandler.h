#pragma once

#include <string>

#include "engine/scene/Singleton.h"

namespace velmora {

// The room handler: the networked room of the current space or private session.
class MultiNetworkHandler : public engine::Singleton<MultiNetworkHandler> {
public:
    std::string audioChannel;  // the joined audio channel, "" when none

    void DisconnectAudioChannel() {}
};

}  // namespace velmora
