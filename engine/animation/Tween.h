#pragma once

#include <functional>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Engine;
class RectTransform;
class SceneObject;

// Options of one running tween, set right after it was started (before the next frame). A handle
// whose tween has ended or was stopped does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(int id) : id_(id) {}

    int id() const { return id_; }
    // True until the tween has completed or was stopped.
    bool IsActive() const;

    // Waits this long before the tween starts; the start value is read when the wait ends.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // Plays the tween this many times, -1 without end. A tween to a value starts each loop over
    // from its start value; RotateBy goes on from where the previous loop ended.
    TweenHandle& SetLoops(int loops);
    // Advances by real time, so a time scale of 0 does not pause it.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // Runs once, after the last loop has set the end value; never for a stopped tween.
    TweenHandle& OnComplete(std::function<void()> callback);
    // Stops the tween silently when the object is destroyed, and makes the object its target for
    // Tween::StopTarget. The object tweens below are linked to their object already.
    TweenHandle& SetLink(SceneObject& object);
    void Stop();

private:
    int id_ = 0;
};

// Interpolations of a value over time, advanced once a frame by UpdateAll (installed as a
// FramePhase::BeforeUpdate hook, so a tween started during a frame first moves in the next one).
// Every tween has an id (never 0), a duration in seconds (0 jumps to the end on its first frame),
// the default ease OutQuad, follows the time scale unless told not to and may have a target (the
// object or material it changes) by which it can be stopped. Tweens are process-wide, like the
// clock: StopAll clears them (tests, a new engine).
class Tween {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    static TweenHandle Move(SceneObject& object, Vector3 to, float duration);
    static TweenHandle MoveLocal(SceneObject& object, Vector3 to, float duration);
    static TweenHandle Rotate(SceneObject& object, Quaternion to, float duration);
    static TweenHandle RotateLocal(SceneObject& object, Quaternion to, float duration);
    // Turns the object by Euler angles in degrees about its own axes, added to its rotation.
    static TweenHandle RotateBy(SceneObject& object, Vector3 eulerDegrees, float duration);
    static TweenHandle Scale(SceneObject& object, Vector3 to, float duration);
    // A UI rectangle's anchored position; the rectangle's object is the target.
    static TweenHandle AnchoredPosition(RectTransform& rect, Vector2 to, float duration);
    // The colour property of a material; the tween stops when the material is released.
    static TweenHandle Color(const MaterialPtr& material, engine::Color to, float duration,
                             std::string property = "_Color");
    // A value from -> to handed to onUpdate (which may be empty) every frame.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Any value reached through a getter (read when the tween starts) and a setter: an image's
    // colour, a rectangle's anchored position. Link the owner with SetLink.
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to,
                          float duration);
    static TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                          float duration);
    static TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                          float duration);
    static TweenHandle To(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                          engine::Color to, float duration);

    // Stops without completing: false when no running tween has the id.
    static bool Stop(int id);
    // Stops every tween of a target (a SceneObject or a Material); returns how many.
    static int StopTarget(const void* target);
    static void StopAll();
    static int ActiveCount();

    static void Install(Engine& engine);
    static void UpdateAll();
};

}  // namespace engine
