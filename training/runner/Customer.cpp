/*
 * Steers a character once through a list of waypoints, then halts it. Each update checks the
 * distance to the current waypoint and feeds a forward value to the animator, then turns the
 * character a limited amount toward the waypoint that is current by then. This code sets rotation
 * but not position. The waypoint index and the can-move flag carry progress between updates.
 */
#include "training/runner/Customer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/math/Math.h"

namespace velmora {
namespace {

// Turns `from` toward `to` by at most maxRadians (both unit vectors).
engine::Vector3 RotateTowards(const engine::Vector3& from, const engine::Vector3& to, float maxRadians) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians)
        return to;
    engine::Vector3 axis = glm::cross(from, to);
    if (glm::dot(axis, axis) < 1e-12f)
        axis = engine::kUp;  // opposite directions: turn about the vertical
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from;
}

}  // namespace

void Customer::Start() {
    m_Animator = GetComponent<engine::Animator>();
    m_WaypointList.clear();
    if (const engine::SceneObject* container = m_WaypointContainer.Get()) {
        for (std::size_t i = 0; i < container->childCount(); ++i)
            m_WaypointList.emplace_back(container->GetChild(i));
    }
    m_CanMove = true;
}

void Customer::Update() {
    if (m_CanMove)
        Walk();
    TurnTowardsWaypoint();
}

engine::SceneObject* Customer::CurrentWaypoint() const {
    if (m_CurrentWaypointId < 0 || m_CurrentWaypointId >= static_cast<std::int32_t>(m_WaypointList.size()))
        return nullptr;
    return m_WaypointList[static_cast<std::size_t>(m_CurrentWaypointId)].Get();
}

void Customer::Walk() {
    if (const engine::SceneObject* waypoint = CurrentWaypoint();
        waypoint &&
        glm::distance(transform().position(), waypoint->transform().position()) < m_TurnDistance) {
        ++m_CurrentWaypointId;
        // With three waypoints, reaching index 2 makes it 3, so walking ends and the index returns
        // to 0. Turning ignores the flag, so the halted character still swings round to face the
        // first waypoint.
        if (m_CurrentWaypointId >= static_cast<std::int32_t>(m_WaypointList.size())) {
            m_CanMove = false;
            m_CurrentWaypointId = 0;
        }
    }
    if (engine::Animator* animator = m_Animator.Get())
        animator->SetFloat(kForwardParameter, m_CanMove ? m_ForwardSpeed : 0.0f, kForwardDampTime,
                           engine::Time::deltaTime());
}

void Customer::TurnTowardsWaypoint() {
    const engine::SceneObject* waypoint = CurrentWaypoint();
    if (!waypoint)
        return;
    const engine::Vector3 toWaypoint = waypoint->transform().position() - transform().position();
    // At the waypoint itself there is no direction to normalise, so the current rotation stays.
    if (glm::dot(toWaypoint, toWaypoint) < 1e-12f)
        return;
    // The limit scales with frame time: speed 2 over 0.05 s allows 0.1 radians.
    const engine::Vector3 forward = RotateTowards(transform().forward(), glm::normalize(toWaypoint),
                                                  engine::Time::deltaTime() * m_TurnSpeed);
    transform().SetRotation(engine::LookRotation(forward, engine::kUp));
}

}  // namespace velmora
