#pragma once

#include <cstdint>

#include "engine/scene/Singleton.h"

namespace velmora {

// The follow-view manager of a session: whose view this device follows (-1 for nobody) and
// whether the on-screen joystick is on. Until the collaboration core comes, nothing follows
// another user; the interface reads and writes these two fields.
class ReflectionManager : public engine::Singleton<ReflectionManager> {
public:
    static constexpr std::int32_t kNobody = -1;

    std::int32_t currentFollowingUserID = kNobody;
    bool isOnScreenJoystickOn = false;
};

}  // namespace velmora
