#include "engine/animation/Animator.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::AddState(std::string name, AnimationClipPtr clip, bool loop, float stateSpeed) {
    if (FindState(name)) {
        Log::Warning("Animator " + gameObject().name() + " already has a state " + name + ".");
        return;
    }
    if (defaultState_.empty())
        defaultState_ = name;
    State state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.loop = loop;
    state.speed = stateSpeed;
    states_.push_back(std::move(state));
}

void Animator::AddClips(const std::vector<AnimationClipPtr>& clips, std::string_view root, bool loop) {
    for (const AnimationClipPtr& clip : clips) {
        if (clip && (root.empty() || clip->root == root))
            AddState(clip->name, clip, loop);
    }
}

void Animator::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
}

void Animator::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    parameters_.insert_or_assign(std::move(name), Parameter{type, defaultValue, defaultValue});
}

void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

Animator::State* Animator::FindState(std::string_view name) {
    for (State& state : states_) {
        if (state.name == name)
            return &state;
    }
    return nullptr;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    return const_cast<Animator*>(this)->FindState(name);
}

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                             const char* operation) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || it->second.type != type) {
        Log::Warning(std::string("Animator.") + operation + ": " + gameObject().name() + " has no " +
                     TypeName(type) + " parameter '" + std::string(name) + "'.");
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                                   const char* operation) const {
    return const_cast<Animator*>(this)->FindParameter(name, type, operation);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Bool, "SetBool"))
        p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Bool, "GetBool");
    return p && p->value != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Float, "SetFloat")) {
        p->value = value;
        p->velocity = 0.0f;
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Float, "SetFloat"))
        p->value = SmoothDamp(p->value, value, p->velocity, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger"))
        p->value = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger"))
        p->value = 0.0f;
}

void Animator::ResetParameters() {
    for (auto& [name, parameter] : parameters_) {
        parameter.value = parameter.defaultValue;
        parameter.velocity = 0.0f;
    }
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != nullptr;
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    const State* state = FindState(name);
    if (!state) {
        Log::Warning("Animator.Play: " + gameObject().name() + " has no state \"" + std::string(name) +
                     "\".");
        return false;
    }
    if (Enter(state->name, normalizedTime * Length(*state)))
        WritePose();
    return true;
}

void Animator::Rebind() {
    for (State& state : states_) {
        state.binding = ClipBinding();
        state.bound = false;
    }
    bindPose_.Restore();
    ResetParameters();
    current_.clear();
    time_ = 0.0f;
}

void Animator::OnEnable() {
    ResetParameters();
    current_.clear();
    time_ = 0.0f;
}

void Animator::Update() {
    Evaluate(Time::deltaTime());
}

void Animator::Evaluate(float seconds) {
    if (current_.empty()) {
        if (!FindState(defaultState_) || !Enter(defaultState_, 0.0f))
            return;
    }
    const State* state = FindState(current_);
    if (!state)
        return;
    time_ += seconds * speed * state->speed;
    if (const AnimatorTransition* transition = ReadyTransition()) {
        for (const AnimatorCondition& condition : transition->conditions) {
            auto it = parameters_.find(condition.parameter);
            if (it != parameters_.end() && it->second.type == AnimatorParameterType::Trigger)
                it->second.value = 0.0f;
        }
        if (!Enter(std::string(transition->to), 0.0f))
            return;
    }
    WritePose();
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        auto it = parameters_.find(condition.parameter);
        if (it == parameters_.end())
            return false;
        const float value = it->second.value;
        switch (condition.mode) {
            case AnimatorCondition::Mode::If:
                if (value == 0.0f)
                    return false;
                break;
            case AnimatorCondition::Mode::IfNot:
                if (value != 0.0f)
                    return false;
                break;
            case AnimatorCondition::Mode::Greater:
                if (!(value > condition.threshold))
                    return false;
                break;
            case AnimatorCondition::Mode::Less:
                if (!(value < condition.threshold))
                    return false;
                break;
        }
    }
    return true;
}

// Transitions from any state come first; one never leads back into the current state.
const AnimatorTransition* Animator::ReadyTransition() const {
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& transition : transitions_) {
            const bool fromAny = transition.from.empty();
            if (fromAny != (pass == 0) || (!fromAny && transition.from != current_))
                continue;
            if (fromAny && transition.to == current_)
                continue;
            if (!FindState(transition.to))
                continue;
            if (transition.hasExitTime && normalizedTime() < transition.exitTime)
                continue;
            if (ConditionsHold(transition))
                return &transition;
        }
    }
    return nullptr;
}

bool Animator::Enter(const std::string& state, float seconds) {
    const std::shared_ptr<Lifetime> alive = GetLifetime();
    if (!current_.empty()) {
        const std::string leaving = std::exchange(current_, std::string());
        OnStateExit.Invoke(*this, leaving);
        if (!alive->alive)
            return false;
    }
    current_ = state;
    time_ = seconds;
    OnStateEnter.Invoke(*this, current_);
    return alive->alive && !current_.empty();
}

void Animator::WritePose() {
    State* state = FindState(current_);
    if (!state || !state->clip)
        return;
    if (!state->bound) {
        SceneObject* root = bindingRoot ? bindingRoot.Get() : &gameObject();
        state->binding = ClipBinding(*root, state->clip, bindPose_);
        state->bound = true;
    }
    const float length = Length(*state);
    float at = time_;
    if (state->loop && length > 0.0f) {
        at = std::fmod(time_, length);
        if (at < 0.0f)
            at += length;
    }
    state->binding.Apply(at);
}

float Animator::Length(const State& state) const {
    return state.clip ? state.clip->duration : 0.0f;
}

const std::string& Animator::currentStateName() const {
    return current_;
}

float Animator::normalizedTime() const {
    const State* state = FindState(current_);
    if (!state)
        return 0.0f;
    const float length = Length(*state);
    return length > 0.0f ? time_ / length : 1.0f;
}

}  // namespace engine
