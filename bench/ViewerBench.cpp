// Benchmarks of the content viewers: a step of the walk-through into a cell whose panorama archive
// is cached (the archive opened across frames, its image decoded and put on the sphere), beside a
// plain read of the same file and a decode of its image on this thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/ui/viewers/WalkthroughView.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/archive/ContentArchive.h"
#include "engine/archive/GlbReader.h"
#include "engine/loop/Engine.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Paths.h"
#include "viewers/walkthrough/PanoramaManager.h"

namespace {

using engine::Vector2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kSpaceId = 4;
constexpr const char* kUpdatedOn = "2021-03-04T10:00:00Z";

std::filesystem::path SamplePanorama(const std::string& name) {
    return std::filesystem::path(VELMORA_SAMPLE_DIR) / "storage/projects/1/panoramas" / (name + ".glb");
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::span<const std::uint8_t> Bytes(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

// The app's walk-through over a space of two cells, Lobby (0, 0) and Corridor (0, 1), whose
// archives are the sample's, copied into the project cache. No camera rig: the detector stays
// still and the steps are taken by hand, as the detector takes them.
class CachedWalk {
public:
    CachedWalk() : root_(std::filesystem::temp_directory_path() / "velmora-bench-walk") {
        engine::Paths::UseDataRoot(root_);
        engine::Scene& scene = engine_.scene();
        engine::SceneObject& managers = scene.CreateObject("Managers");
        managers.CreateChild("EventManager").AddComponent<velmora::EventManager>();
        managers.CreateChild("APIManager").AddComponent<velmora::APIManager>();
        managers.CreateChild("VelmoraManager").AddComponent<velmora::VelmoraManager>();
        manager_ = &velmora::app::BuildWalkthrough(scene);
        velmora::SpaceAssetData space;
        space.SectionObjectID = kSpaceId;
        space.UpdatedOn = kUpdatedOn;
        for (const auto& [name, cell] :
             {std::pair{"Lobby", Vector2(0, 0)}, std::pair{"Corridor", Vector2(0, 1)}}) {
            velmora::Panorama panorama;
            panorama.Name = name;
            panorama.PositionId = cell;
            panorama.AssetBundle = std::string(name) + ".glb";
            std::filesystem::copy_file(SamplePanorama(name),
                                       panorama.CachedAssetBundlePath(kSpaceId, kUpdatedOn),
                                       std::filesystem::copy_options::overwrite_existing);
            space.MediaFilePropertyBag.Panoramas.push_back(panorama);
        }
        velmora::EventManager::Instance()->OnSpaceLoadCompleteInvoke(space);
        engine_.Step(kFrame);
        material_ = manager_->panoramaObject->GetComponentInChildren<engine::MeshRenderer>(true)->material();
    }
    ~CachedWalk() {
        engine::Paths::UseDefaults();
        std::filesystem::remove_all(root_);
    }

    // One step into the other cell, frames as fast as they go until its image is on the sphere.
    void Step() {
        manager_->LoadPanorama(forward_ ? velmora::PanoramaAngleDirection::Forward
                                        : velmora::PanoramaAngleDirection::Back);
        forward_ = !forward_;
        while (!material_->GetTexture("_MainTex"))
            engine_.Step(kFrame);
    }
    // Nothing held and the sphere hidden, so the next step loads its archive and shows at once.
    void Forget() {
        manager_->UnloadAssetBundles();
        engine::ContentArchive::ReleaseUnusedAssets();
    }

private:
    std::filesystem::path root_;
    engine::Engine engine_;
    velmora::PanoramaManager* manager_ = nullptr;
    engine::MaterialPtr material_;
    bool forward_ = true;
};

void BM_StepToCachedPanorama(benchmark::State& state) {
    CachedWalk walk;
    for (auto _ : state) {
        walk.Step();
        state.PauseTiming();
        walk.Forget();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StepToCachedPanorama)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the step costs without the walk: a plain read of the archive file and a decode of its image.
void BM_ReadAndDecodeOfPanoramaImage(benchmark::State& state) {
    const std::filesystem::path path = SamplePanorama("Lobby");
    const std::string file = ReadFile(path);
    const std::unique_ptr<engine::archive_detail::GlbModel> glb =
        engine::archive_detail::ReadGlb(Bytes(file), nullptr);
    const tinygltf::Model& model = glb->model;
    const tinygltf::BufferView& view =
        model.bufferViews.at(static_cast<std::size_t>(model.images.at(0).bufferView));
    const std::vector<unsigned char>& buffer = model.buffers.at(static_cast<std::size_t>(view.buffer)).data;
    const auto begin = buffer.begin() + static_cast<std::ptrdiff_t>(view.byteOffset);
    const std::vector<std::uint8_t> encoded(begin, begin + static_cast<std::ptrdiff_t>(view.byteLength));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFile(path));
        benchmark::DoNotOptimize(engine::ImageDecoder::Decode(encoded));
    }
}
BENCHMARK(BM_ReadAndDecodeOfPanoramaImage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
