// Benchmarks of the slide deck: a page turn to a slide whose image is stored already (the turn
// through the director and the runner, the stored image read and decoded, the slide laid out and
// its hotspots built), in the app's headless scene against the content-service fixture with the
// office loaded; beside a plain read and decode of the same image.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "content_loading/replies/SpaceReplyReader.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tests/tools/content-service/SignInToken.h"
#include "tools/sample-generator/SampleIds.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideDeckManager.h"

namespace {

namespace fs = std::filesystem;
namespace ids = velmora::sample::ids;
using velmora::PageSlideDirection;
using velmora::SlideDeckManager;

const fs::path kSample(VELMORA_SAMPLE_DIR);
constexpr auto kPatience = std::chrono::seconds(20);

// A page as the deck shows it: its image's width and its number of hotspots.
struct Page {
    int width;
    std::size_t hotspots;
};
constexpr Page kFirstPage{ids::kOverviewPage0Width, 4};  // 1920 x 1080, four hotspots
constexpr Page kLastPage{ids::kOverviewPage2Width, 1};

// The app's scene, headless, signed in as Ada against the fixture, the office's space loaded and
// the slide section "Building overview" started at its first page. Every page shown once is
// stored, so later turns read it from the device.
class SlideScene {
public:
    SlideScene() : folder_(fs::temp_directory_path() / "velmora-slide-bench") {
        fs::remove_all(folder_);
        velmora::app::CommandLine options;
        options.headless = true;
        options.dataDir = folder_.string();
        app_ = std::make_unique<velmora::app::Application>(options);
        velmora::APIManager::Instance()->GetAppConfig().SetContentServiceBase(service_.BaseUrl());
        for (int frame = 0; frame < 60; ++frame)
            app_->StepFrame();
        velmora::VelmoraManager::Instance()->SetUserToken(
            velmora::testing::SignInToken(service_, "ada@velmora.test", "harbour-light-7"));
        velmora::VelmoraManager::Instance()->SetUserId(ids::kUserAda);
        ready_ = service_.Started() && LoadOffice() && StartSlides() &&
                 Turn(PageSlideDirection::SLIDE_LAST, kLastPage) &&
                 Turn(PageSlideDirection::SLIDE_FIRST, kFirstPage);
    }
    ~SlideScene() {
        app_.reset();
        engine::Device::Reset();
        engine::Paths::UseDefaults();
        fs::remove_all(folder_);
    }

    bool ready() const { return ready_; }

    // A page turn through the deck's page buttons' operation; frames until the page shows.
    bool Turn(PageSlideDirection direction, Page page) {
        SlideDeckManager& deck = *SlideDeckManager::Instance();
        const engine::TexturePtr before = deck.myTexture;
        deck.MoveSlide(direction);
        return StepUntil([&] { return deck.myTexture != before && Shows(page); });
    }

private:
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            app_->StepFrame();
        }
        return true;
    }
    static bool Shows(Page page) {
        const SlideDeckManager& deck = *SlideDeckManager::Instance();
        if (!deck.myTexture || deck.myTexture->width != page.width || !deck.SlideAnnotationHolder)
            return false;
        std::size_t active = 0;
        for (std::size_t i = 0; i < deck.SlideAnnotationHolder->childCount(); ++i)
            active += deck.SlideAnnotationHolder->GetChild(i)->activeSelf() ? 1 : 0;
        return active == page.hotspots;
    }
    bool LoadOffice() {
        const auto reply = velmora::SpaceReplyReader::Read(
            engine::ReadFileBytes(kSample / "service/replies/space/1_11.json").value_or(""));
        if (!reply)
            return false;
        velmora::SpaceManager& spaces = *velmora::VelmoraManager::Instance()->spaceManager;
        spaces.LoadSpace(reply->data.assetdata.at(0));
        return StepUntil([&] { return !spaces.IsLoading() && spaces.CurrentSpace(); });
    }
    // The section's first step, as the console's menu hands it to the runner.
    bool StartSlides() {
        velmora::AgentTrainingUI::Instance()->ShowSectionObject(velmora::TrainingDataContainerClass(
            0, ids::kStationId, ids::kTrainingGuid, {}, std::nullopt,
            velmora::TrainingSectionTypes::GENERIC_SLIDESHOW, ids::kSlidesSection, "", ids::kTrainingProduct,
            0, velmora::TrainingDisplayTemplate::PRELOAD, -1));
        return StepUntil([] { return Shows(kFirstPage); });
    }

    fs::path folder_;
    velmora::testing::ContentServiceProcess service_;
    std::unique_ptr<velmora::app::Application> app_;
    bool ready_ = false;
};

void BM_PageTurnToStoredSlide(benchmark::State& state) {
    SlideScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the sample's slide deck did not show its pages");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool away = scene.Turn(PageSlideDirection::SLIDE_LAST, kLastPage);
        state.ResumeTiming();
        if (!away || !scene.Turn(PageSlideDirection::SLIDE_FIRST, kFirstPage)) {
            state.SkipWithError("a page turn did not show its page");
            return;
        }
    }
}
BENCHMARK(BM_PageTurnToStoredSlide)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first page's image read and decoded plainly.
void BM_PlainDecodeOfTheSlideImage(benchmark::State& state) {
    const fs::path image = kSample / ("images" + std::string(velmora::sample::paths::kOverviewPage0Image));
    for (auto _ : state) {
        const auto bytes = engine::ReadFileBytes(image);
        if (!bytes) {
            state.SkipWithError("the slide image is missing");
            return;
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        benchmark::DoNotOptimize(engine::ImageDecoder::Decode(std::span(data, bytes->size())));
    }
}
BENCHMARK(BM_PlainDecodeOfTheSlideImage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
