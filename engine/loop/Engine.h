#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

enum class FramePhase { BeforeUpdate, AfterLateUpdate, Render };

// The frame loop. Step(dt) runs one frame: hooks before update (input, web requests), Start and
// Update, the task step, LateUpdate, hooks after late update (physics triggers), rendering, the
// end-of-frame tasks, and last the destroys asked during the frame. Time is injected, so tests
// step the clock themselves.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& scene() { return scene_; }
    TaskScheduler& tasks() { return tasks_; }

    void Step(float realSeconds);
    void AddHook(FramePhase phase, std::function<void()> hook);

    void SetFocus(bool hasFocus);
    // Tells every component that the app quits and ends the Run loop.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

private:
    void RunHooks(FramePhase phase);

    TaskScheduler tasks_;
    Scene scene_;
    std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
