// Benchmarks of cached content: opening a cached space (archive parse, image decodes and model
// build) beside a plain read of the same file and a serial decode of its images, the longest frame
// of an asynchronous opening of a large space, and a cache hit of the download manager beside a
// plain read of the same file.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "content_loading/download/DownloadManager.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/loop/Engine.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/Task.h"

namespace {

const std::filesystem::path kSpaceArchive =
    std::filesystem::path(VELMORA_SAMPLE_DIR) / "storage/projects/1/spaces/harbour-office.glb";
// 18 pictures of 2048 and 4096 pixels square, about 80 MB; the bench build generates it.
const std::filesystem::path kLargeSpace =
    std::filesystem::path(VELMORA_BENCH_CONTENT_DIR) / "large-space.glb";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The encoded images of a .glb, as byte ranges of the file: after the 12-byte header come the
// JSON chunk and the binary chunk, each behind 8 bytes of length and type.
struct EncodedImage {
    std::size_t offset = 0;
    std::size_t size = 0;
};

std::vector<EncodedImage> ImagesOf(const std::string& glb) {
    std::uint32_t jsonSize = 0;
    std::memcpy(&jsonSize, glb.data() + 12, sizeof jsonSize);
    const auto json = nlohmann::json::parse(glb.substr(20, jsonSize));
    const std::size_t binary = 20 + jsonSize + 8;
    std::vector<EncodedImage> images;
    for (const auto& image : json["images"]) {
        const auto& view = json["bufferViews"][image["bufferView"].get<std::size_t>()];
        images.push_back(
            {binary + view.value("byteOffset", std::size_t{0}), view["byteLength"].get<std::size_t>()});
    }
    return images;
}

std::span<const std::uint8_t> BytesOf(const std::string& file, const EncodedImage& image) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()) + image.offset, image.size};
}

// What opening costs without the archive: one plain read of the file, then each image decoded in
// turn on this thread.
void ReadAndDecodeSerially(benchmark::State& state, const std::filesystem::path& path) {
    const std::vector<EncodedImage> images = ImagesOf(ReadFile(path));
    for (auto _ : state) {
        const std::string bytes = ReadFile(path);
        for (const EncodedImage& image : images)
            benchmark::DoNotOptimize(engine::ImageDecoder::Decode(BytesOf(bytes, image)));
    }
}

void BM_ReadAndSerialDecodeOfSpaceArchive(benchmark::State& state) {
    ReadAndDecodeSerially(state, kSpaceArchive);
}
BENCHMARK(BM_ReadAndSerialDecodeOfSpaceArchive)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadAndSerialDecodeOfLargeSpace(benchmark::State& state) {
    ReadAndDecodeSerially(state, kLargeSpace);
}
BENCHMARK(BM_ReadAndSerialDecodeOfLargeSpace)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// The largest image of the large space (by its coded size, a 4096-pixel PNG): how long a frame
// would last that decoded it itself.
void BM_SerialDecodeOfLargestImage(benchmark::State& state) {
    const std::string bytes = ReadFile(kLargeSpace);
    const std::vector<EncodedImage> images = ImagesOf(bytes);
    const EncodedImage largest =
        *std::max_element(images.begin(), images.end(),
                          [](const EncodedImage& a, const EncodedImage& b) { return a.size < b.size; });
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ImageDecoder::Decode(BytesOf(bytes, largest)));
}
BENCHMARK(BM_SerialDecodeOfLargestImage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

void BM_PlainReadOfSpaceArchive(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFile(kSpaceArchive));
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(kSpaceArchive)));
}
BENCHMARK(BM_PlainReadOfSpaceArchive)->Unit(benchmark::kMicrosecond);

// What opening a cached space costs: parse the archive, then build its dollhouse and real-scale
// models in the scene. Real time: the images decode on worker threads.
void BM_OpenCachedSpace(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        auto archive = engine::ContentArchive::LoadFromFile(kSpaceArchive);
        engine::SceneObject& dollhouse = archive->LoadAsset("Dollhouse")->Instantiate(engine.scene());
        engine::SceneObject& realscale = archive->LoadAsset("Realscale")->Instantiate(engine.scene());
        state.PauseTiming();
        engine.scene().DestroyImmediate(&dollhouse);
        engine.scene().DestroyImmediate(&realscale);
        engine.scene().ProcessDestroys();
        archive->Unload(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCachedSpace)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Opening a cached space as the client does: the archive opened across frames, then its dollhouse
// and its real-scale templates readied one after the other and copied into the scene, in a task.
engine::Task OpenSpace(const std::filesystem::path& path, std::shared_ptr<engine::ContentArchive>& archive,
                       std::vector<engine::SceneObject*>& models) {
    const std::shared_ptr<engine::ArchiveLoad> opening = engine::ContentArchive::LoadFromFileAsync(path);
    co_await engine::WaitUntilDone(*opening);
    archive = opening->Archive();
    const std::shared_ptr<engine::ArchiveAssetLoad> dollhouse = archive->LoadAssetAsync("Dollhouse");
    co_await engine::WaitUntilDone(*dollhouse);
    const std::shared_ptr<engine::ArchiveAssetLoad> realscale = archive->LoadAssetAsync("Realscale");
    co_await engine::WaitUntilDone(*realscale);
    engine::Scene& scene = engine::Engine::Current()->scene();
    models = {&dollhouse->Asset()->Instantiate(scene), &realscale->Asset()->Instantiate(scene)};
}

// Steps the frame loop until the space is open; the longest frame is kept as a counter, in ms.
void OpenSpaceInFrames(benchmark::State& state, const std::filesystem::path& path) {
    engine::Engine engine;
    double longestFrame = 0.0;
    for (auto _ : state) {
        std::shared_ptr<engine::ContentArchive> archive;
        std::vector<engine::SceneObject*> models;
        const engine::Task task = OpenSpace(path, archive, models);
        while (!task.IsDone()) {
            const auto start = std::chrono::steady_clock::now();
            engine.Step(1.0f / 60.0f);
            longestFrame = std::max(
                longestFrame,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        for (engine::SceneObject* model : models)
            engine.scene().DestroyImmediate(model);
        engine.scene().ProcessDestroys();
        archive->Unload(false);
        engine::ContentArchive::ReleaseUnusedAssets();
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longestFrame;
}

void BM_OpenCachedSpaceInFrames(benchmark::State& state) {
    OpenSpaceInFrames(state, kSpaceArchive);
}
BENCHMARK(BM_OpenCachedSpaceInFrames)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_OpenLargeSpaceInFrames(benchmark::State& state) {
    OpenSpaceInFrames(state, kLargeSpace);
}
BENCHMARK(BM_OpenLargeSpaceInFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// A media file already on the device: the download manager serves it inside the call.
class CacheHit {
public:
    CacheHit() : root_(std::filesystem::temp_directory_path() / "velmora-bench-cache") {
        engine::Paths::UseDataRoot(root_);
        manager_ = &engine_.scene().CreateObject("DownloadManager").AddComponent<velmora::DownloadManager>();
        const std::string bytes = ReadFile(kSpaceArchive);
        const std::filesystem::path path = velmora::CacheManagerExtensions::GetCachedAssetPath(key_, ".glb");
        std::filesystem::create_directories(path.parent_path());
        engine::WriteFileAtomically(path, bytes);
        path_ = path;
    }
    ~CacheHit() {
        engine::Paths::UseDefaults();
        std::filesystem::remove_all(root_);
    }
    std::size_t Fetch() {
        std::size_t size = 0;
        manager_->DownloadOrGetFromCache(
            "http://127.0.0.1:1/harbour-office.glb", key_,
            [&](const velmora::CachedAssetHandler& handler) { size = handler.Bytes().size(); });
        return size;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path root_;
    engine::Engine engine_;
    velmora::DownloadManager* manager_ = nullptr;
    velmora::CachedAsset key_{
        {"1", "SpaceArchive"}, velmora::CachedAssetType::Videos, engine::Hash128::Compute("v1")};
    std::filesystem::path path_;
};

void BM_CacheHit(benchmark::State& state) {
    CacheHit cache;
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.Fetch());
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfCachedFile(benchmark::State& state) {
    CacheHit cache;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFile(cache.path()));
}
BENCHMARK(BM_PlainReadOfCachedFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
