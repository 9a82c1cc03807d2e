#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/training/menu/MenuScene.h"
#include "tests/training/support/MenuButtons.h"
#include "training/interaction/TouchInteractionManager.h"
#include "training/interaction/TraineeOptionUI.h"
#include "training/slides/SlideDeckManager.h"

namespace programme_test {

namespace fs = std::filesystem;
namespace ids = velmora::sample::ids;
using engine::SceneObject;
using engine::Vector3;

// One row of the programme's table: what a step showed and what it cost.
struct Row {
    int step = 0;
    std::string section;
    std::string where;                  // node or page
    std::string what;                   // hotspot, annotation or answer taken
    std::string mode;                   // what the panels show
    std::vector<std::string> files;     // files written into "StreamingAssets" during the step
    std::vector<std::string> requests;  // fixture requests answered during the step
};

// The app on the Harbour Office against the fixture (MenuScene), with the office's programme
// started from the console station's menu: a tap on the console in free look, a family, a section.
// Rows record each step with the files and requests it caused.
class ProgrammeScene : public menu_test::MenuScene {
protected:
    velmora::SlideDeckManager& deck() { return *velmora::SlideDeckManager::Instance(); }
    velmora::CameraManager& rig() { return *state().cameraManager; }

    velmora::FurnitureController* Console() {
        for (const auto& [id, pair] : velmora::FurnitureReferenceManger::Instance()->FurnitureList)
            if (pair.Realsize && pair.Realsize->id == ids::kStationId)
                return pair.Realsize.Get();
        return nullptr;
    }

    // Free look, then a tap on the console where it shows; true once its family list stands.
    bool OpenStationMenu() {
        if (rig().cameraMode != velmora::CameraMode::FreeLookMode) {
            hub().OnFreeLookModeInvoke();
            if (!StepUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }))
                return Failed("free look did not start");
        }
        velmora::FurnitureController* console = Console();
        if (!console)
            return Failed("no console in the registry");
        if (!FamilyListShown()) {
            const Vector3 target = console->Wrapper()->transform().position();
            engine::Transform& view = rig().virtualCameraFreeLook->transform();
            view.SetRotation(engine::LookRotation(target - view.position(), engine::kUp));
            Frames(3);
            const Vector3 screen = rig().currentActiveCamera->WorldToScreenPoint(target);
            Tap({screen.x, screen.y});
        }
        if (!StepUntil([&] { return FamilyListShown() && menu().loadingMenu.IsDone(); }, 20))
            return Failed("the console's tap opened no family list");
        Frames(30);  // the family buttons' paced build
        return true;
    }
    bool FamilyListShown() {
        return training_test::ButtonLabelled(menu().m_TrainingButtonList, ids::kFamilyAboutName) &&
               Shown(menu().m_TrainingBG);
    }
    // The family's button, then the section's; true once the runner holds the section's first step.
    bool StartSection(const std::string& family, const std::string& title, int sectionId) {
        if (!OpenStationMenu())
            return false;
        velmora::TrainingButton* familyButton =
            training_test::ButtonLabelled(menu().m_TrainingButtonList, family);
        if (!familyButton)
            return Failed("no family " + family);
        // Started once the section's first node or slide is loaded: the id the runner shows changes.
        const int before = runner().CurrentLoadedSectionObjectId;
        const auto started = [&] {
            return runner().CurrentTrainingData &&
                   runner().CurrentTrainingData->trainingSectionId == sectionId &&
                   runner().CurrentLoadedSectionObjectId > 0 &&
                   runner().CurrentLoadedSectionObjectId != before;
        };
        familyButton->button->onClick.Invoke();
        if (!StepUntil(
                [&] {
                    return training_test::ButtonLabelled(menu().m_TrainingSubButtonList, title) || started();
                },
                20))
            return Failed("family " + family + " lists no " + title);
        if (!started()) {
            Frames(20);
            training_test::ButtonLabelled(menu().m_TrainingSubButtonList, title)->button->onClick.Invoke();
        }
        if (!StepUntil(started, 20))
            return Failed(title + " did not start");
        return true;
    }

    static bool Failed(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }
    template <typename T>
    static bool Shown(const engine::Ref<T>& object) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object && object->activeInHierarchy();
        else
            return object && object->gameObject().activeInHierarchy();
    }

    // ---- What a step cost ----
    static std::set<std::string> MediaFiles() {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& entry :
             fs::directory_iterator(engine::Paths::PersistentDataPath() / "StreamingAssets", ec))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::vector<std::string> RequestLines() {
        return velmora::testing::ContentServiceProcess::RequestLogLines(requestLog_);
    }
    // Requests since `from` whose line contains `part`.
    int RequestsSince(std::size_t from, const std::string& part) {
        const std::vector<std::string> lines = RequestLines();
        int count = 0;
        for (std::size_t i = from; i < lines.size(); ++i)
            count += lines[i].find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    // Fills the row's files and requests with what came since the last row.
    void Account(Row& row) {
        const std::set<std::string> files = MediaFiles();
        std::set_difference(files.begin(), files.end(), filesSeen_.begin(), filesSeen_.end(),
                            std::back_inserter(row.files));
        filesSeen_ = files;
        const std::vector<std::string> lines = RequestLines();
        for (std::size_t i = requestsSeen_; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            row.requests.push_back(line.substr(0, std::min(line.find('?'), line.find(" token="))));
        }
        requestsSeen_ = lines.size();
        row.step = static_cast<int>(rows_.size()) + 1;
        rows_.push_back(row);
    }

    static std::string Table(const std::vector<Row>& rows) {
        const auto join = [](const std::vector<std::string>& items) {
            std::string text;
            for (const std::string& item : items)
                text += (text.empty() ? "" : "<br>") + item;
            return text.empty() ? std::string("-") : text;
        };
        std::ostringstream out;
        out << "| step | section | node or page | hotspot, annotation or answer | panel mode | files written "
               "| requests |\n|---|---|---|---|---|---|---|\n";
        for (const Row& row : rows)
            out << "| " << row.step << " | " << row.section << " | " << row.where << " | " << row.what
                << " | " << row.mode << " | " << join(row.files) << " | " << join(row.requests) << " |\n";
        return out.str();
    }
    void Report(const std::string& name, const std::string& text) {
        std::cout << text << "\n";
        std::ofstream(fs::path(PROGRAMME_TEST_OUTPUT_DIR) / name, std::ios::trunc) << text;
    }

    storage_test::LogCapture log_;
    std::vector<Row> rows_;
    std::set<std::string> filesSeen_;
    std::size_t requestsSeen_ = 0;
};

}  // namespace programme_test
