// Benchmarks of the gallery viewer: building the office gallery (its four 800 x 500 pictures as
// tiles and pages) from its cached archive in the app's headless scene, beside plain serial
// decodes of the same pictures. The build waits a frame per step of the fixed 1/60 s clock, so
// its time counts the frames it spreads over as well as the work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "core/events/EventManager.h"
#include "engine/archive/ArchiveCache.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/GlbReader.h"
#include "engine/device/Device.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Hash128.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "viewers/gallery/GalleryManager.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGallery = fs::path(VELMORA_SAMPLE_DIR) / "storage/projects/1/gallery/gallery-12.glb";
constexpr const char* kArchiveName = "1/Gallery12";
const engine::Hash128 kVersion = engine::Hash128::Compute("bench");

// The app's scene, headless and offline, with the gallery's archive in the archive cache and the
// gallery viewer's sub-screen shown.
class GalleryScene {
public:
    GalleryScene() : folder_(fs::temp_directory_path() / "velmora-gallery-bench") {
        fs::remove_all(folder_);
        velmora::app::CommandLine options;
        options.headless = true;
        options.dataDir = folder_.string();
        app_ = std::make_unique<velmora::app::Application>(options);
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
        const auto cached = engine::ArchiveCache::PathFor(kArchiveName, kVersion);
        fs::create_directories(cached->parent_path());
        fs::copy_file(kGallery, *cached, fs::copy_options::overwrite_existing);
        app_->StepFrame();
        viewer_ = velmora::UIManager::Instance()->CurrentPlatformUI()->galleryManager.Get();
        for (engine::SceneObject* object = &viewer_->gameObject(); object; object = object->parent())
            object->SetActive(true);
        velmora::EventManager::Instance()->OnGalleryLoadComplete.Add([this] { loaded_ = true; });
    }
    ~GalleryScene() {
        app_.reset();
        engine::Device::Reset();
        fs::remove_all(folder_);
    }

    // Opens the cached archive and builds the gallery; false when it did not complete.
    bool Build() {
        viewer_->Reset();
        loaded_ = false;
        auto request = engine::ArchiveCache::Request("http://127.0.0.1:9/unused", kArchiveName, kVersion);
        request->Send();
        for (int frame = 0; frame < 600 && !request->IsDone(); ++frame)
            app_->StepFrame();
        viewer_->LoadGallery(request);
        for (int frame = 0; frame < 600 && !loaded_; ++frame)
            app_->StepFrame();
        return loaded_ && viewer_->nextImages == 3;
    }

private:
    fs::path folder_;
    std::unique_ptr<velmora::app::Application> app_;
    velmora::GalleryManager* viewer_ = nullptr;
    bool loaded_ = false;
};

void BM_GalleryFromItsCachedArchive(benchmark::State& state) {
    GalleryScene scene;
    for (auto _ : state) {
        if (!scene.Build()) {
            state.SkipWithError("the gallery did not build");
            return;
        }
    }
}
BENCHMARK(BM_GalleryFromItsCachedArchive)->Unit(benchmark::kMillisecond)->UseRealTime();

// The encoded pictures of the gallery's archive, each a copy of its bytes.
std::vector<std::vector<std::uint8_t>> EncodedPictures() {
    const std::string file = engine::ReadFileBytes(kGallery).value_or("");
    const auto glb = engine::archive_detail::ReadGlb(
        {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, nullptr);
    std::vector<std::vector<std::uint8_t>> pictures;
    if (!glb)
        return pictures;
    const tinygltf::Model& model = glb->model;
    for (const tinygltf::Image& image : model.images) {
        const tinygltf::BufferView& view = model.bufferViews.at(static_cast<std::size_t>(image.bufferView));
        const auto& data = model.buffers.at(static_cast<std::size_t>(view.buffer)).data;
        const auto begin = data.begin() + static_cast<std::ptrdiff_t>(view.byteOffset);
        pictures.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(view.byteLength));
    }
    return pictures;
}

void BM_PlainDecodesOfTheGallerysPictures(benchmark::State& state) {
    const std::vector<std::vector<std::uint8_t>> pictures = EncodedPictures();
    if (pictures.size() != 4) {
        state.SkipWithError("the gallery's archive did not read");
        return;
    }
    for (auto _ : state) {
        for (const auto& picture : pictures)
            benchmark::DoNotOptimize(engine::ImageDecoder::Decode(picture));
    }
}
BENCHMARK(BM_PlainDecodesOfTheGallerysPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
