#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// Keeps only a roll about its own forward axis while it looks at the camera rig's active camera
// (world down as up): pitch and yaw are cleared every frame. Without an active camera it does
// nothing.
class BillBoardLockY : public engine::Component {
public:
    void Update() override;
};

}  // namespace velmora
