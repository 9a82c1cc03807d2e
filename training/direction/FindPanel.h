#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace engine {
class RectTransform;
}

namespace velmora {

// The direction finder: a small panel of the view with a left and a right arrow that tells on
// which side of the view a target lies. One instance, made by the scene as part of the view and
// reached through FindPanel::Instance(); the training runner shows and hides its root with the
// viewing mode, and the runner and the scenarios give it its target. Without a target it does
// nothing; a destroyed target counts as none and hides it.
//
// The side is the sign of (forward × d) · up, with d the unnormalised vector from the finder's
// origin to the target: it grows with the distance as well as with the angle, so the arrows
// drift (10 units a frame in which its whole-number part changes) rather than point.
//
// Where the finder stands on a screen canvas its own pose says nothing about the world: the
// active camera's pose then stands for it (the view looks along the camera). Anywhere else its
// arrow root's position and its own axes are the frame.
class FindPanel : public engine::Singleton<FindPanel> {
public:
    // How far a shown arrow moves in a frame in which the side value's whole number changes.
    static constexpr float kDriftStep = 10.0f;

    // Scene references and settings.
    engine::Ref<engine::SceneObject> m_Target;
    engine::Ref<engine::RectTransform> m_DirectionTransform;  // root of the arrows
    engine::Ref<engine::SceneObject> m_DirectionLeft;
    engine::Ref<engine::SceneObject> m_DirectionRight;
    engine::Vector3 m_TargetOffset{0.0f};
    float m_XRScale = 1.0f;
    float m_PCScale = 1.0f;
    float m_RotationSpeed = 5.0f;
    float m_TargetDirectionOffset = 0.25f;
    bool m_EnableRotation = false;

    // State.
    float targetDirection = 0.0f;
    bool m_IsTargetVisible = false;
    int m_TargetDirection = 0;
    float xDirection = 0.0f;
    float _xDirection = 0.0f;

    // Stores the target and hides both arrows; with a target the arrow root shows at once and an
    // arrow is wanted, without one the root hides.
    void SetTarget(engine::Transform* target);
    // The per-frame step: root visibility, optional turning, side test, arrows and their drift.
    void UpdatePosition();
    // -1 left, 0 inside the dead zone (ahead or behind), 1 right; records the side value.
    int GetTargetDirection(const engine::Vector3& forward, const engine::Vector3& targetDir,
                           const engine::Vector3& up);

    void Awake() override;
    void Update() override { UpdatePosition(); }

private:
    struct Frame {
        engine::Vector3 origin;
        engine::Vector3 forward;
        engine::Vector3 up;
    };
    Frame CurrentFrame() const;
    void ShowRoot(bool shown);
    void TurnTowards(const engine::Vector3& d);
    void ShowArrow(int side);
    void Drift(float wholeSide);

    bool hasTarget_ = false;  // a target was given and not yet cleared
};

}  // namespace velmora
