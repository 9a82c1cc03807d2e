// Benchmarks of cached content: opening a cached space (archive parse and model build) and a
// cache hit of the download manager, each beside a plain read of the same file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "content_loading/download/DownloadManager.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/loop/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

namespace {

const std::filesystem::path kSpaceArchive =
    std::filesystem::path(VELMORA_SAMPLE_DIR) / "storage/projects/1/spaces/harbour-office.glb";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void BM_PlainReadOfSpaceArchive(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFile(kSpaceArchive));
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(kSpaceArchive)));
}
BENCHMARK(BM_PlainReadOfSpaceArchive)->Unit(benchmark::kMicrosecond);

// What opening a cached space costs: parse the archive, then build its dollhouse and real-scale
// models in the scene.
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
BENCHMARK(BM_OpenCachedSpace)->Unit(benchmark::kMicrosecond);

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
