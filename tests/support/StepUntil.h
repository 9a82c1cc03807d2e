#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

// Runs `frame` until `done` holds, sleeping `pause` between frames so that replies from other
// processes and threads arrive in real time; false when it still does not hold after `seconds`.
inline bool StepUntil(const std::function<void()>& frame, const std::function<bool()>& done, double seconds,
                      std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        frame();
        std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace test_support
