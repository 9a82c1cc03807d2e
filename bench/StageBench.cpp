// Benchmarks of the spatial stage: a headless frame of the app's scene with the sample office
// loaded, in orbit and in free look (against the 16.6 ms of a 60 Hz frame), and the conversion of
// the real-scale model's markers in a generated 10,000-node model beside one plain walk of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "content_loading/replies/SpaceReplyReader.h"
#include "content_loading/space/SpaceManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/archive/ArchiveCache.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Hash128.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneObject;

const fs::path kSample(VELMORA_SAMPLE_DIR);

// The app's scene, headless and offline, with the office opened from the archive cache as a
// cached space opens.
class OfficeScene {
public:
    // The data folder is emptied before the app starts, so files left by an interrupted run cannot
    // affect this one.
    OfficeScene() : folder_(fs::temp_directory_path() / "velmora-stage-bench") {
        fs::remove_all(folder_);
        velmora::app::CommandLine options;
        options.headless = true;
        options.dataDir = folder_.string();
        app_ = std::make_unique<velmora::app::Application>(options);
        // With the network reported as unreachable, the space has to come from the archive cache,
        // which is filled below before LoadSpace is called.
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
        const auto reply = velmora::SpaceReplyReader::Read(
            engine::ReadFileBytes(kSample / "service/replies/space/1_11.json").value_or(""));
        space_ = reply ? reply->data.assetdata.at(0) : velmora::SpaceAssetData{};
        // The cache entry is addressed by project and section plus a hash of the update stamp, all
        // taken from the same reply that LoadSpace gets. Change one of these parts here and the
        // archive lands under another path.
        const auto cached = engine::ArchiveCache::PathFor(
            std::to_string(space_.ProjectID) + "/Space" + std::to_string(space_.SectionObjectID),
            engine::Hash128::Compute(space_.ObjectUpdatedOn));
        fs::create_directories(cached->parent_path());
        // The first character of the media path is dropped because joining a path that starts with
        // a slash would discard the sample folder in front of it.
        fs::copy_file(kSample / "storage" / space_.MediaFilePath.substr(1), *cached,
                      fs::copy_options::overwrite_existing);
        velmora::SpaceManager* spaces = velmora::VelmoraManager::Instance()->spaceManager.Get();
        spaces->LoadSpace(space_);
        // Loading advances only as frames are stepped. The cap of 600 frames ends the wait if the
        // space never appears, and loaded() then reports false.
        for (int frame = 0; frame < 600 && (spaces->IsLoading() || !spaces->CurrentSpace()); ++frame)
            app_->StepFrame();
        loaded_ = spaces->CurrentSpace() != nullptr;
    }
    // The app goes first, while its data folder still exists; the device state, including the
    // reachability override, is reset after it, and the folder is removed last.
    ~OfficeScene() {
        app_.reset();
        engine::Device::Reset();
        fs::remove_all(folder_);
    }
    bool loaded() const { return loaded_; }
    velmora::app::Application& app() { return *app_; }

private:
    fs::path folder_;
    std::unique_ptr<velmora::app::Application> app_;
    velmora::SpaceAssetData space_;
    bool loaded_ = false;
};

// Takes the mode as a pointer to an EventManager method, so both modes share one setup. Opening
// the office and settling happen before the state loop, where timing begins, so only single frames
// are measured.
void FrameIn(benchmark::State& state, void (velmora::EventManager::*enterMode)() const) {
    OfficeScene office;
    if (!office.loaded()) {
        state.SkipWithError("the sample office did not load");
        return;
    }
    (velmora::EventManager::Instance()->*enterMode)();
    for (int frame = 0; frame < 120; ++frame)  // let any transition settle
        office.app().StepFrame();
    for (auto _ : state)
        office.app().StepFrame();
}

void BM_FrameOfTheOfficeInOrbit(benchmark::State& state) {
    FrameIn(state, &velmora::EventManager::OnOrbitModeInvoke);
}
BENCHMARK(BM_FrameOfTheOfficeInOrbit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameOfTheOfficeInFreeLook(benchmark::State& state) {
    FrameIn(state, &velmora::EventManager::OnFreeLookModeInvoke);
}
BENCHMARK(BM_FrameOfTheOfficeInFreeLook)->Unit(benchmark::kMillisecond)->UseRealTime();

// A model of kNodes nodes, ten children a node, of which every twentieth carries a marker: 500
// markers of the kinds the stage converts. The dollhouse copy holds each interactable's twin.
constexpr int kNodes = 10000;
constexpr int kMarkerEvery = 20;

// Expects a multiple of kMarkerEvery. Index 20 gives number 1 and "Sofa1$FloorInteractable#1";
// index 100 gives number 5 and "Chair5$Interactable#5@Chairs".
std::string MarkedName(int index) {
    const int number = index / kMarkerEvery;
    switch (number % 5) {
        case 0:
            return "Chair" + std::to_string(number) + "$Interactable#" + std::to_string(number) + "@Chairs";
        case 1:
            return "Sofa" + std::to_string(number) + "$FloorInteractable#" + std::to_string(number);
        case 2:
            return "Spot$position#" + std::to_string(number);
        case 3:
            return "Part" + std::to_string(number) + "$Annotation@Up";
        default:
            return "Target$Ref_" + std::to_string(number);
    }
}

// The scene owns the nodes, and the caller gets the root to destroy or walk. The root keeps
// rootName, so marked indices run from 20 to 9980.
SceneObject& GeneratedModel(engine::Scene& scene, const char* rootName, bool dollhouse) {
    SceneObject& root = scene.CreateObject(rootName);
    std::vector<SceneObject*> nodes{&root};
    for (int i = 1; i < kNodes; ++i) {
        // Nodes are stored level by level, so a parent always exists before its children: 1 to 10
        // hang under the root, 11 to 20 under node 1. The tree ends four levels below the root.
        SceneObject& parent = *nodes[static_cast<std::size_t>((i - 1) / 10)];
        std::string name = i % kMarkerEvery == 0 ? MarkedName(i) : "Node" + std::to_string(i);
        // Cuts the suffix from '@' on: "Part3$Annotation@Up" becomes "Part3$Annotation". A name
        // without '@' stays whole, since find then returns npos.
        if (dollhouse)
            name = name.substr(0, name.find('@'));
        nodes.push_back(&scene.CreateObject(std::move(name), &parent));
    }
    return root;
}

// Only OnLoadSpaceComplete is timed. Each iteration gets two freshly generated models, while the
// registry and the playspace live through the whole run.
void BM_ConvertMarkersOfALargeModel(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    scene.CreateObject("Registry").AddComponent<velmora::FurnitureReferenceManger>();
    auto& playspace = scene.CreateObject("Playspace").AddComponent<velmora::PlayspaceManager>();
    for (auto _ : state) {
        state.PauseTiming();
        velmora::SpaceAssetData space;
        space.SectionObjectID = 7;
        SceneObject& real = GeneratedModel(scene, "Realscale", false);
        SceneObject& doll = GeneratedModel(scene, "Dollhouse", true);
        space._realscaleHouseModel = &real;
        space._dollHouseModel = &doll;
        state.ResumeTiming();
        playspace.OnLoadSpaceComplete(space);
        state.PauseTiming();
        scene.Destroy(&real);
        scene.Destroy(&doll);
        // A frame of zero length follows both Destroy calls while the timer is still paused, so
        // its work stays out of the result. The timer must run again before the next iteration
        // pauses it.
        engine.Step(0.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertMarkersOfALargeModel)->Unit(benchmark::kMillisecond);

// Counts the names containing '$' in the node and everything below it. The recursion goes only as
// deep as the tree, four levels under the root for a generated model.
int CountMarked(const SceneObject& node) {
    int marked = node.name().find('$') != std::string::npos ? 1 : 0;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        marked += CountMarked(*node.GetChild(i));
    return marked;
}

// One plain walk of the same tree, looking at every name once.
void BM_PlainWalkOfALargeModel(benchmark::State& state) {
    // The walk only reads, so one model built before the loop serves all iterations, and
    // DoNotOptimize keeps the unused count from being optimised away.
    engine::Engine engine;
    SceneObject& real = GeneratedModel(engine.scene(), "Realscale", false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CountMarked(real));
}
BENCHMARK(BM_PlainWalkOfALargeModel)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
