#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Trigger };

// A test of one parameter: If / IfNot for bools and triggers (a trigger is true while set),
// Greater / Less against the threshold for floats.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

// A switch from one state (empty `from`: from any state) to another, taken at once when all
// conditions hold and, with `hasExitTime`, the state has played `exitTime` of its length.
// Triggers the transition tests are used up when it is taken.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // fraction of the state's length
};

// Plays animation clips on the nodes under its object, one state at a time, each state a named
// clip. Clip channels name their nodes by path from `bindingRoot`, or from this object when it is
// not set (an animator on a node inside a model whose clips start at the model's root). Parameters and
// transitions move between states; a state can also be played directly. While enabled it advances once a
// frame with the scaled frame time and writes the pose; switching is instant, without blending.
//
// Enabling the component starts over: parameters go back to their defaults and the default state
// (the first added, unless set) is entered on the next frame. Rebind() also puts every node the
// animator has driven back to its pose from before the animator first moved it.
class Animator : public Component {
public:
    float speed = 1.0f;
    Ref<SceneObject> bindingRoot;

    // --- Set-up (the scene, or the code that builds a model from an archive).
    void AddState(std::string name, AnimationClipPtr clip, bool loop = false, float stateSpeed = 1.0f);
    // One state per clip, named after the clip; with a root name, only the clips that animate the
    // archive template of that name.
    void AddClips(const std::vector<AnimationClipPtr>& clips, std::string_view root = {}, bool loop = false);
    void SetDefaultState(std::string name);
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    void AddTransition(AnimatorTransition transition);

    // --- Parameters. An unknown name or a wrong type logs a warning and changes nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Moves the float towards the value by one frame of `deltaTime` seconds, as a critically
    // damped spring that arrives in about `dampTime` seconds (SmoothDamp); called once a frame
    // with the same target it eases in. A plain SetFloat ends the easing.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // --- Playback.
    bool HasState(std::string_view name) const;
    // Leaves the current state and enters this one at a fraction of its length, writing its pose
    // at once; an unknown state logs a warning and changes nothing.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    void Rebind();
    // Advances by seconds (scaled by `speed`), takes a transition whose conditions hold, writes
    // the pose. Update calls it with the frame time.
    void Evaluate(float seconds);

    // The current state's name, "" before the first frame and after Rebind.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return !current_.empty() && current_ == name; }
    // How much of the current state has played: seconds over its length (1 for a state of no
    // length); past 1 for a looping state that went round.
    float normalizedTime() const;

    // The animator and the state's name, on entering and on leaving a state.
    Event<Animator&, const std::string&> OnStateEnter;
    Event<Animator&, const std::string&> OnStateExit;

    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        AnimationClipPtr clip;
        bool loop = false;
        float speed = 1.0f;
        Ref<SceneObject> bindingRoot;
        ClipBinding binding;
        bool bound = false;
    };
    struct Parameter {
        AnimatorParameterType type;
        float value = 0.0f;
        float defaultValue = 0.0f;
        float velocity = 0.0f;  // of a damped SetFloat
    };

    State* FindState(std::string_view name);
    const State* FindState(std::string_view name) const;
    Parameter* FindParameter(std::string_view name, AnimatorParameterType type, const char* operation);
    const Parameter* FindParameter(std::string_view name, AnimatorParameterType type,
                                   const char* operation) const;
    void ResetParameters();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    const AnimatorTransition* ReadyTransition() const;
    // Exits the current state and enters another; false when a callback destroyed the animator.
    bool Enter(const std::string& state, float seconds);
    void WritePose();
    float Length(const State& state) const;

    std::vector<State> states_;
    std::string defaultState_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<AnimatorTransition> transitions_;
    BindPose bindPose_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace engine
