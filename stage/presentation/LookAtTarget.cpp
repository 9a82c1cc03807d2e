/*
 * Turns the pointer by the angle of the target's x-y offset and switches the arrow by the sideways
 * distance. SetTarget shows or hides the arrow at once; Update then decides its visibility while a
 * target is set.
 */
#include "stage/presentation/LookAtTarget.h"

#include <cmath>
#include <cstdio>

#include "engine/log/Log.h"

namespace velmora {
namespace {

std::string VectorText(const engine::Vector2& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

}  // namespace

void LookAtTarget::SetTarget(engine::SceneObject* target) {
    m_Target = target;
    isTarget = target != nullptr;
    if (m_Directioin)
        m_Directioin->SetActive(isTarget);
}

void LookAtTarget::Start() {
    selfAnchor = gameObject();
}

void LookAtTarget::Update() {
    if (!isTarget || !m_Target)
        return;
    const engine::Vector3 self = transform().position();
    const engine::Vector3 target = m_Target->transform().position();
    const engine::Vector2 v(target.x - self.x, target.y - self.y);
    const float length = glm::length(v);
    // The angle is measured from negative x: a target straight left gives 0, straight up 90,
    // straight right 180. The clamp keeps rounding from pushing acos out of its range.
    float angle = length > 0.0f ? glm::degrees(std::acos(std::clamp(-v.x / length, -1.0f, 1.0f))) : 0.0f;
    // acos cannot tell above from below, so the sign comes from y: straight down gives -90.
    if (target.y < self.y)
        angle = -angle;
    engine::Log::Info("distance====" + VectorText(v));
    transform().SetRotation(engine::AngleAxis(angle, engine::kForward));
    transform().SetLocalEulerAngles({0.0f, 0.0f, transform().localEulerAngles().z});
    const float dx = target.x - self.x;
    if (m_Directioin)
        m_Directioin->SetActive(dx > m_TargetDirectionOffset || dx < -m_TargetDirectionOffset);
}

}  // namespace velmora
