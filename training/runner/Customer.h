#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
}

namespace velmora {

// A customer figure that walks the children of m_WaypointContainer in their order, once: its
// animator's "Forward" float drives the walking animation, which moves the figure (this component
// never moves it); once a frame it turns the figure toward the current waypoint. After the last
// waypoint the figure stops and the first becomes current again. A scene component that no code
// adds; without an animator or a container it only turns (or does nothing).
class Customer : public engine::Component {
public:
    static constexpr const char* kForwardParameter = "Forward";
    static constexpr float kForwardDampTime = 0.1f;

    engine::Ref<engine::Animator> m_Animator;
    float m_TurnSpeed = 10.0f;  // radians a second
    float m_ForwardSpeed = 1.0f;
    float m_TurnDistance = 0.2f;
    engine::Ref<engine::SceneObject> m_WaypointContainer;
    std::vector<engine::Ref<engine::SceneObject>> m_WaypointList;
    std::int32_t m_CurrentWaypointId = 0;
    bool m_CanMove = false;

    void Start() override;
    void Update() override;

private:
    engine::SceneObject* CurrentWaypoint() const;
    void Walk();
    void TurnTowardsWaypoint();
};

}  // namespace velmora
