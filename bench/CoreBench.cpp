// Benchmarks of the engine core: raising a hub event and running a frame of many objects.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "core/events/EventManager.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

namespace {

struct Subscriber : engine::Component {
    int heard = 0;
    // Subscribes through Instance(), so the hub has to exist before the first subscriber is
    // created; BM_RaiseHubEvent creates it first.
    void OnEnable() override {
        velmora::EventManager::Instance()->OnInternetUnavailable += {this, &Subscriber::Heard};
    }
    void Heard(const std::string&, bool) { ++heard; }
};

// The argument is the number of subscribers. Comparing the runs with 1 and 16 tells the fixed cost
// of a raise from the cost per listener.
void BM_RaiseHubEvent(benchmark::State& state) {
    engine::Engine engine;
    auto& hub = engine.scene().CreateObject("hub").AddComponent<velmora::EventManager>();
    for (int i = 0; i < state.range(0); ++i)
        engine.scene().CreateObject("s").AddComponent<Subscriber>();
    const std::string message = "No internet connection";
    // Read after the hub, the subscribers and the message are made, so that their allocations stay
    // out of the result. For example, 32 allocations counted over 16 iterations would report 2 per
    // raise.
    const long before = AllocationCount();
    for (auto _ : state)
        hub.OnInternetUnavailableInvoke(message, true);
    state.counters["allocations_per_raise"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaiseHubEvent)->Arg(1)->Arg(16);

struct Spinner : engine::Component {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

void BM_FrameOfActiveObjects(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i)
        engine.scene().CreateObject("object").AddComponent<Spinner>();
    engine.Step(1.0f / 60.0f);  // runs every Start once
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    // One item is one object's update: 3 timed frames of 10000 objects count as 30000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfActiveObjects)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
