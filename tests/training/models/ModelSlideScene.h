#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "collaboration/NetworkDirector.h"
#include "engine/json/Json.h"
#include "engine/storage/FileTime.h"
#include "engine/storage/Paths.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/training/menu/MenuScene.h"
#include "training/records/TrainingDataContainerClass.h"
#include "training/slides/SlideDeckManager.h"

namespace models_test {

namespace fs = std::filesystem;
namespace ids = velmora::sample::ids;
namespace paths = velmora::sample::paths;
using engine::SceneObject;
using velmora::SlideDeckManager;
using velmora::SlidesResponseClass;
using velmora::TrainingDataContainerClass;

// The app on the Harbour Office against a copy of the sample content (so a test may change what
// the fixture serves), with the section "Emergency exits" started as the station's menu starts it.
class ModelSlideScene : public menu_test::MenuScene {
protected:
    SlideDeckManager& deck() { return *SlideDeckManager::Instance(); }
    SceneObject* Model() { return deck().m_LoadedModel.Get(); }

    // The section's page as the station's menu hands it to the director.
    void StartExits(int page) {
        velmora::NetworkDirector::Instance()->SyncTraining(
            ids::kStationId, ids::kTrainingGuid, page, velmora::MixedJsonResponseClass::Data{}, std::nullopt,
            velmora::TrainingSectionTypes::MIXED_MEDIA, ids::kMixedMediaSection, "",
            velmora::TrainingDisplayTemplate::PRELOAD, -1);
    }
    // The runner's current step with its page's slide, as the runner hands it to the deck.
    TrainingDataContainerClass PageStep(int page) {
        TrainingDataContainerClass step = *runner().CurrentTrainingData;
        step.traverseId = page;
        step.slideData = runner().SRC.response.Data.at(page);
        return step;
    }
    // Until a model whose copy is named after that archive root is loaded.
    bool StepUntilModel(const std::string& root, double seconds = 20) {
        return StepUntil([&] { return Model() && Model()->name() == root + "(Clone)"; }, seconds);
    }

    velmora::FurnitureController& Station() {
        return *velmora::FurnitureReferenceManger::Instance()->Find(ids::kStationId)->Realsize;
    }

    // ---- What the fixture serves and was asked ----
    // Rewrites one key of a served slide of the section.
    void SetServedSlideField(int page, const std::string& key, const std::string& value) {
        const fs::path file =
            content_.ReplyPath(velmora::content::replies::kMixedMedia, ids::kMixedMediaSection);
        auto reply = nlohmann::ordered_json::parse(ReadFile(file));
        reply["Data"][page][key] = value;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << reply.dump();
    }
    fs::path ServedStorageFile(const char* path) const {
        return content_.Root() / velmora::content::kStorageDir / (path + 1);
    }
    int Requests(const std::string& path) {
        int count = 0;
        for (const std::string& line : velmora::testing::ContentServiceProcess::RequestLogLines(requestLog_))
            count += line.find(path) != std::string::npos ? 1 : 0;
        return count;
    }

    // ---- What the app stores ----
    static std::string Ticks() { return std::to_string(*engine::FileTime::Parse(ids::kTrainingUpdatedOn)); }
    static fs::path StreamingAssets() { return engine::Paths::PersistentDataPath() / "StreamingAssets"; }
    static fs::path ModelFile() {
        return StreamingAssets() /
               ("3dmodelemergency-exits_" + std::to_string(ids::kExitsModelMedium) + "_" + Ticks() + "_.glb");
    }
    static fs::path AnnotationImageFile() {
        return StreamingAssets() /
               ("modelAnnotationexit-sign_" + std::to_string(ids::kModelImageAnnotationMedium) + "_" +
                Ticks() + "_.jpg");
    }

    // Error lines logged so far that begin with the text.
    int ErrorsStartingWith(const std::string& text) const {
        int count = 0;
        for (const auto& [type, line] : log_.lines())
            count += type == engine::LogType::Error && line.rfind(text, 0) == 0 ? 1 : 0;
        return count;
    }

    storage_test::LogCapture log_;
};

}  // namespace models_test
