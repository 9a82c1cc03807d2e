/*
 * Runs frames in a fixed order and tracks the current engine. A new engine becomes current and
 * remembers the one before, which its destructor restores.
 */
#include "engine/loop/Engine.h"

#include "engine/loop/Time.h"

namespace engine {
namespace {

Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

}  // namespace

Engine::Engine() : previous_(CurrentEngine()) {
    // The clock is shared by all engines, so creating one restarts time and returns the scale to
    // 1.
    Time::Reset();
    CurrentEngine() = this;
}

Engine::~Engine() {
    if (CurrentEngine() == this)
        CurrentEngine() = previous_;
}

Engine* Engine::Current() {
    return CurrentEngine();
}

void Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_.emplace_back(phase, std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].first == phase)
            hooks_[i].second();
    }
}

void Engine::Step(float realSeconds) {
    // Advance first, so that hooks and components see this frame's time.
    Time::Advance(realSeconds);
    RunHooks(FramePhase::BeforeUpdate);
    scene_.RunStart();
    scene_.RunUpdate();
    tasks_.RunPhase(TaskPhase::Update);
    scene_.RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Render);
    tasks_.RunPhase(TaskPhase::EndOfFrame);
    scene_.ProcessDestroys();
}

void Engine::SetFocus(bool hasFocus) {
    scene_.BroadcastFocus(hasFocus);
}

void Engine::Quit() {
    if (quitRequested_)
        return;
    // Set before the broadcast, so a component that calls Quit in response does not start a second
    // one.
    quitRequested_ = true;
    scene_.BroadcastQuit();
}

}  // namespace engine
