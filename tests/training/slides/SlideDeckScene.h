#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "collaboration/NetworkDirector.h"
#include "engine/storage/FileTime.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/training/menu/MenuScene.h"
#include "training/records/TrainingDataContainerClass.h"
#include "training/slides/SlideDeckManager.h"

namespace slides_test {

namespace fs = std::filesystem;
namespace ids = velmora::sample::ids;
namespace paths = velmora::sample::paths;
using engine::SceneObject;
using velmora::SlideDeckManager;

// The app on the Harbour Office against a copy of the sample content (a test may change what the
// fixture serves), with the section "Building overview" started as the station's menu starts it.
class SlideDeckScene : public menu_test::MenuScene {
protected:
    SlideDeckManager& deck() { return *SlideDeckManager::Instance(); }

    // The office opened in free look with the sample's read-only data (the cursor images). A menu
    // of one entry that the office load may open starts its role play by itself: its fetches are
    // let end and the training ended, so that no role-play reply arrives while slides are shown.
    void OpenOfficeForSlides() {
        engine::Paths::SetReadOnlyDataPath(content_.Root() / velmora::content::kReadOnlyDir);
        OpenOffice();
        hub().OnFreeLookModeInvoke();  // the HUD's free-look button
        ASSERT_TRUE(StepUntil([&] { return state().cameraManager->cameraMode == velmora::CameraMode::FreeLookMode; }));
        Seconds(1.0f);
        StepUntil([&] { return runner().rolePlayCoroutine.IsDone() && runner().CurrentDownloadCoroutine.IsDone(); }, 5);
        runner().ResetTrainingDemo();
        Frames(2);
    }

    // A page of the section, handed to the director as the station's menu hands the section start.
    void StartOverview(int page) {
        velmora::NetworkDirector::Instance()->SyncTraining(
            ids::kStationId, ids::kTrainingGuid, page, velmora::MixedJsonResponseClass::Data{}, std::nullopt,
            velmora::TrainingSectionTypes::GENERIC_SLIDESHOW, ids::kSlidesSection, "",
            velmora::TrainingDisplayTemplate::PRELOAD, -1);
    }
    // Until the slide shown is the picture of that size.
    bool StepUntilSlide(int width, int height, double seconds = 20) {
        return StepUntil([&] { return SlideSize() == engine::Vector2(width, height); }, seconds);
    }
    engine::Vector2 SlideSize() {
        const engine::RawImage* image = deck().slideRendererReference.Get();
        return image && image->texture ? engine::Vector2(image->texture->width, image->texture->height)
                                       : engine::Vector2(0.0f);
    }
    int Page() { return runner().CurrentTrainingData ? runner().CurrentTrainingData->traverseId : -1; }

    velmora::FurnitureController& Station() {
        return *velmora::FurnitureReferenceManger::Instance()->Find(ids::kStationId)->Realsize;
    }
    // The live hotspots under the current holder.
    std::vector<SceneObject*> Hotspots() {
        std::vector<SceneObject*> found;
        SceneObject* holder = deck().SlideAnnotationHolder.Get();
        for (std::size_t i = 0; holder && i < holder->childCount(); ++i)
            found.push_back(holder->GetChild(i));
        return found;
    }
    static bool Active(const engine::Ref<SceneObject>& object) {
        return object && object->activeInHierarchy();
    }

    // ---- What the fixture serves and was asked ----
    fs::path ServedReply() const {
        return content_.ReplyPath(velmora::content::replies::kMixedMedia, ids::kSlidesSection);
    }
    nlohmann::ordered_json ReadServedReply() const {
        return nlohmann::ordered_json::parse(ReadFile(ServedReply()));
    }
    void Serve(const nlohmann::ordered_json& reply) {
        std::ofstream(ServedReply(), std::ios::binary | std::ios::trunc) << reply.dump();
    }
    // Rewrites one key of a served slide of the section.
    void SetServedSlideField(int page, const std::string& key, const nlohmann::ordered_json& value) {
        nlohmann::ordered_json reply = ReadServedReply();
        reply["Data"][page][key] = value;
        Serve(reply);
    }
    // Keeps the first `pages` slides of the served section.
    void ServePages(std::size_t pages) {
        nlohmann::ordered_json reply = ReadServedReply();
        reply["Data"].erase(reply["Data"].begin() + static_cast<std::ptrdiff_t>(pages), reply["Data"].end());
        Serve(reply);
    }
    fs::path ServedFile(const char* endpointDir, const char* path) const {
        return content_.Root() / endpointDir / (path + 1);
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
    static fs::path SlideFile(const std::string& name, int medium, const std::string& ext,
                              bool dated = true) {
        return StreamingAssets() /
               ("p_slide_" + name + "_" + std::to_string(medium) + "_" + (dated ? Ticks() + "_" : "") + ext);
    }
    static fs::path AnnotationFile() {
        return StreamingAssets() / ("p_annotationImage_reception_" +
                                    std::to_string(ids::kImageHotspotMedium) + "_" + Ticks() + "_.jpg");
    }

    storage_test::LogCapture log_;
};

}  // namespace slides_test
