#pragma once

#include "ui/shell/UserDetails.h"

namespace velmora {

// The audio-channel chooser of a widget set. The channels come with the collaboration core; until
// then the screen only carries the user button, and going back does nothing.
class AudioChannelScreen : public UserDetails {
public:
    void GoBack() override {}
};

}  // namespace velmora
