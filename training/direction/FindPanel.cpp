/*
 * Works out each frame on which side of the view the target lies and shows the matching arrow.
 * SetTarget arms the finder, and UpdatePosition then runs the chain: root visibility, optional
 * turn, side test, arrow choice, drift. The side test leaves its result in targetDirection and
 * m_IsTargetVisible; the drift reads the first in the same frame, the root visibility reads the
 * second in the next one. Scene references may be empty, and the steps that use them then do
 * nothing.
 */
#include "training/direction/FindPanel.h"

#include <cmath>

#include "core/state/VelmoraManager.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"

namespace velmora {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

bool IsShown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

// Null as soon as one link of the chain is missing; CurrentFrame then falls back to the finder's
// own pose.
const engine::Camera* ActiveCamera() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* rig = state ? state->cameraManager.Get() : nullptr;
    return rig ? rig->currentActiveCamera.Get() : nullptr;
}

// The root canvas's render mode decides, not that of the nearest canvas, which may be nested.
bool OnScreenCanvas(const engine::SceneObject& object) {
    const auto* canvas = object.GetComponentInParent<engine::Canvas>(true);
    return canvas && canvas->rootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay;
}

}  // namespace

void FindPanel::Awake() {
    const float scale = engine::EventSystem::IsHeadMountedDisplayActive() ? m_XRScale : m_PCScale;
    transform().SetLocalScale(engine::Vector3(scale));
}

void FindPanel::SetTarget(engine::Transform* target) {
    m_Target = target ? &target->gameObject() : nullptr;
    hasTarget_ = target != nullptr;
    // Both arrows go off so that ShowArrow finds the next one hidden and puts it back at the
    // centre, dropping the drift left from an earlier target.
    SetShown(m_DirectionLeft, false);
    SetShown(m_DirectionRight, false);
    // Set ahead of any side test, or the next UpdatePosition would hide the root again before
    // testing the new target.
    m_IsTargetVisible = hasTarget_;
    ShowRoot(hasTarget_);
}

int FindPanel::GetTargetDirection(const engine::Vector3& forward, const engine::Vector3& targetDir,
                                  const engine::Vector3& up) {
    // With forward (0,0,1), up (0,1,0) and a target at (2,0,5) from the origin, the cross product
    // is (0,2,0) and the value 2, so the result is 1 at the default offset of 0.25. A target at
    // (0.2,0,5) gives 0.2, which is inside the dead zone.
    targetDirection = glm::dot(glm::cross(forward, targetDir), up);
    if (targetDirection > m_TargetDirectionOffset) {
        m_IsTargetVisible = true;
        return 1;
    }
    if (targetDirection < -m_TargetDirectionOffset) {
        m_IsTargetVisible = true;
        return -1;
    }
    m_IsTargetVisible = false;
    return 0;
}

void FindPanel::UpdatePosition() {
    engine::SceneObject* target = m_Target.Get();
    if (!target) {
        // A destroyed target: the finder goes idle as for SetTarget(none).
        if (hasTarget_)
            SetTarget(nullptr);
        return;
    }
    // Uses the side test of the previous frame, so the root appears or disappears one frame after
    // the target leaves or enters the dead zone.
    ShowRoot(m_IsTargetVisible);
    const engine::Vector3 aim = target->transform().position() + m_TargetOffset;
    if (m_EnableRotation)
        TurnTowards(aim - CurrentFrame().origin);
    // Read again after the turn, which may have changed the finder's own axes.
    const Frame frame = CurrentFrame();
    m_TargetDirection = GetTargetDirection(frame.forward, aim - frame.origin, frame.up);
    ShowArrow(m_TargetDirection);
    // Truncation goes towards zero: 2.1 and 2.7 both count as 2, and values between -1 and 1 count
    // as 0.
    Drift(std::trunc(targetDirection));
}

FindPanel::Frame FindPanel::CurrentFrame() const {
    // Arrows on a screen canvas point as the camera looks, wherever the finder itself sits.
    const engine::SceneObject& arrows =
        m_DirectionTransform ? m_DirectionTransform->gameObject() : gameObject();
    if (OnScreenCanvas(arrows)) {
        if (const engine::Camera* camera = ActiveCamera()) {
            const engine::Transform& view = camera->transform();
            return {view.position(), view.forward(), view.up()};
        }
    }
    const engine::Vector3 origin =
        m_DirectionTransform ? m_DirectionTransform->transform().position() : transform().position();
    return {origin, transform().forward(), transform().up()};
}

void FindPanel::ShowRoot(bool shown) {
    if (!m_DirectionTransform)
        return;
    engine::SceneObject& root = m_DirectionTransform->gameObject();
    if (root.activeSelf() != shown)
        root.SetActive(shown);
}

void FindPanel::TurnTowards(const engine::Vector3& d) {
    // Depth is dropped, and a target with no offset in x and y is skipped because a zero vector
    // gives no direction to look in.
    const engine::Vector3 inPlane(d.x, d.y, 0.0f);
    if (glm::dot(inPlane, inPlane) <= 0.0f)
        return;
    const engine::Quaternion look = engine::LookRotation(inPlane, engine::kUp);
    // Covers a share of the remaining angle per frame: at speed 5 and a frame of 0.02 s, one
    // tenth.
    transform().SetLocalRotation(
        engine::Slerp(transform().rotation(), look, engine::Time::deltaTime() * m_RotationSpeed));
    // Keeps only the roll, so the panel never tilts out of its plane.
    transform().SetLocalEulerAngles({0.0f, 0.0f, transform().localEulerAngles().z});
}

void FindPanel::ShowArrow(int side) {
    const auto showAtCentre = [](const engine::Ref<engine::SceneObject>& arrow) {
        // An arrow already showing is left alone, since centring it every frame would undo the
        // drift.
        if (!arrow || arrow->activeSelf())
            return;
        arrow->SetActive(true);
        engine::RectTransform::Of(*arrow).SetAnchoredPosition({0.0f, 0.0f});
    };
    // Side 0 changes neither arrow; the root hides them both on the next frame.
    if (side < 0) {
        SetShown(m_DirectionRight, false);
        showAtCentre(m_DirectionLeft);
    } else if (side > 0) {
        showAtCentre(m_DirectionRight);
        SetShown(m_DirectionLeft, false);
    }
}

void FindPanel::Drift(float wholeSide) {
    const float previous = xDirection;
    if (wholeSide != previous) {
        const engine::Ref<engine::SceneObject>& arrow = IsShown(m_DirectionRight)  ? m_DirectionRight
                                                        : IsShown(m_DirectionLeft) ? m_DirectionLeft
                                                                                   : m_DirectionRight;
        if (IsShown(arrow)) {
            engine::RectTransform& rect = engine::RectTransform::Of(*arrow);
            // Only the sign of the change counts: going from 1 to 4 moves the arrow by 10 once,
            // not three times.
            const float step = wholeSide > previous ? kDriftStep : -kDriftStep;
            rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vector2(step, 0.0f));
        }
    }
    xDirection = _xDirection = wholeSide;
}

}  // namespace velmora
