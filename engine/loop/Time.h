#pragma once

namespace engine {

// The frame clock. The frame loop advances it by the frame's real duration; scaled time follows
// the time scale, unscaled (real) time does not.
class Time {
public:
    static float time() { return static_cast<float>(clock().time); }
    static float deltaTime() { return clock().deltaTime; }
    static float unscaledTime() { return static_cast<float>(clock().unscaledTime); }
    static double timeAsDouble() { return clock().time; }
    static double unscaledTimeAsDouble() { return clock().unscaledTime; }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
    static double realtimeSinceStartup() { return clock().realtime; }
    static long frameCount() { return clock().frameCount; }
    static float timeScale() { return clock().timeScale; }
    static void SetTimeScale(float scale) { clock().timeScale = scale < 0.0f ? 0.0f : scale; }

    // Called by the frame loop only.
    static void Reset() { clock() = Clock{}; }
    static void Advance(float realSeconds) {
        Clock& c = clock();
        c.unscaledDeltaTime = realSeconds;
        c.deltaTime = realSeconds * c.timeScale;
        c.unscaledTime += realSeconds;
        c.time += c.deltaTime;
        c.realtime += realSeconds;
        ++c.frameCount;
    }

private:
    struct Clock {
        double time = 0.0;
        float deltaTime = 0.0f;
        double unscaledTime = 0.0;
        float unscaledDeltaTime = 0.0f;
        double realtime = 0.0;
        long frameCount = 0;
        float timeScale = 1.0f;
    };
    static Clock& clock() {
        static Clock c;
        return c;
    }
};

}  // namespace engine
