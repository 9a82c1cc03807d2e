#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/training/menu/MenuScene.h"
#include "tests/training/support/MenuButtons.h"
#include "training/interaction/TouchInteractionManager.h"
#include "training/interaction/TraineeOptionUI.h"

namespace runner_test {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using menu_test::ids::kFamilyRolePlayName;
using menu_test::ids::kRolePlaySection;
using menu_test::ids::kStationId;

// One row of the walk's table: what a step showed and what it cost.
struct Row {
    int step = 0;
    std::string templates;  // DisplayTemplateID of the media the user sees, in node order
    std::string node;
    std::string panels;
    std::vector<std::string> files;     // media files written during the step
    std::vector<std::string> requests;  // fixture requests answered during the step
};

// The role play of the office walked as Ada walks it: the HUD's free-look button, a tap on the
// console, the "Role play" family, section 601, then every node's own control (the continue
// button, the first answer, the task target, the armed collider) until the station's menu is back.
class RunnerIntegrationTest : public menu_test::MenuScene {
protected:
    velmora::AgentTrainingUI& ui() { return runner(); }
    velmora::CameraManager& rig() { return *state().cameraManager; }
    engine::Camera& camera() { return *rig().currentActiveCamera; }

    // Turns the free-look view to a world point and taps where it shows on the screen.
    void TapInView(const Vector3& world) {
        engine::Transform& view = rig().virtualCameraFreeLook->transform();
        view.SetRotation(engine::LookRotation(world - view.position(), engine::kUp));
        Frames(3);
        const Vector3 screen = camera().WorldToScreenPoint(world);
        Tap({screen.x, screen.y});
    }
    // A world-space button's click. Headless, a tap at a family button's centre is hit-tested to
    // the family panel's background, so the buttons of the world-space canvases are pressed
    // through their click event, as the menu's own tests do.
    static void Press(engine::Button& button) { button.onClick.Invoke(); }
    // A press on a 3D target as the event system hands it over (the targets are small and may
    // stand behind the panel in the view).
    static void PressTarget(SceneObject& object) {
        auto* tap = object.GetComponent<velmora::TouchInteractionManager>();
        ASSERT_NE(tap, nullptr) << object.name() << " is not tappable";
        engine::PointerEventData press;
        press.pointerPress = object;
        tap->OnPointerDown(press);
    }

    velmora::FurnitureController* Console() {
        for (const auto& [id, pair] : velmora::FurnitureReferenceManger::Instance()->FurnitureList)
            if (pair.Realsize && pair.Realsize->id == kStationId)
                return pair.Realsize.Get();
        return nullptr;
    }

    // Free look, the console, the family and the section; true once the first node shows.
    bool OpenTheRolePlay() {
        hub().OnFreeLookModeInvoke();  // the HUD's free-look button
        if (!StepUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }))
            return Failed("free look did not start");
        velmora::FurnitureController* console = Console();
        if (!console)
            return Failed("no console in the registry");
        TapInView(console->Wrapper()->transform().position());
        if (!StepUntil(
                [&] {
                    return training_test::ButtonLabelled(menu().m_TrainingButtonList, kFamilyRolePlayName);
                },
                20))
            return Failed("the console's tap opened no family list");
        Frames(30);  // the family buttons' paced build
        Press(*training_test::ButtonLabelled(menu().m_TrainingButtonList, kFamilyRolePlayName)->button);
        // A family of one role-play section starts it at once; any other lists its sections.
        const auto started = [&] {
            return ui().CurrentTrainingData && ui().CurrentLoadedSectionObjectId > 0;
        };
        if (!StepUntil([&] { return !menu().m_TrainingSubButtonList.empty() || started(); }, 20))
            return Failed("the family's tap opened no section list");
        if (!started()) {
            Frames(20);
            Press(*menu().m_TrainingSubButtonList.front()->button);
        }
        if (!StepUntil([&] { return ui().CurrentTrainingData && ui().CurrentLoadedSectionObjectId > 0; }, 20))
            return Failed("the section's tap showed no node");
        return true;
    }
    static bool Failed(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }

    velmora::EventManager& hub() { return *velmora::EventManager::Instance(); }

    static bool Shown(const engine::Ref<SceneObject>& object) {
        return object && object->activeInHierarchy();
    }
    template <typename T>
    static bool Shown(const engine::Ref<T>& component) {
        return component && component->gameObject().activeInHierarchy();
    }
    std::string Panels() {
        std::vector<std::string> shown;
        if (Shown(ui().m_BackgroundPanel))
            shown.push_back("text");
        if (Shown(ui().m_BtnGridContent) && !ui().m_TraineeOptionUIList.empty())
            shown.push_back(std::to_string(ui().m_TraineeOptionUIList.size()) + " answers");
        if (Shown(ui().m_TrainerHint))
            shown.push_back("hint");
        if (Shown(ui().m_CustomerImage))
            shown.push_back("picture");
        if (ui().m_CustomerAudioSource && ui().m_CustomerAudioSource->isPlaying())
            shown.push_back("sound");
        if (Shown(ui().smallUiPanel))
            shown.push_back("small panel");
        if (!ui().CurrentManipChoices.empty())
            shown.push_back(std::to_string(ui().CurrentManipChoices.size()) + " colliders");
        std::string text;
        for (const std::string& part : shown)
            text += (text.empty() ? "" : ", ") + part;
        return text.empty() ? "-" : text;
    }
    std::string Templates() {
        std::string text;
        for (const auto& medium : ui().CurrentTrainingData->data.mediaFiles)
            if (ui().CheckDataVisbility(medium))
                text += (text.empty() ? "" : "+") + std::to_string(medium.DisplayTemplateID);
        return text;
    }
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

    // The node's own control; false when the node offers none.
    bool Advance() {
        auto& runner = ui();
        if (Shown(runner.m_BtnGridContent) && !runner.m_TraineeOptionUIList.empty()) {
            Press(*runner.m_TraineeOptionUIList.front()->optionButton);
            return true;
        }
        if (Shown(runner.m_BackgroundPanel) && runner.m_Btn) {
            Press(*runner.m_Btn);
            return true;
        }
        for (const auto& collider : runner.CurrentManipChoices) {
            if (collider && collider->GetComponent<velmora::TouchInteractionManager>()) {
                PressTarget(*collider);
                return true;
            }
        }
        if (Shown(runner.smallUiPanel)) {
            for (const auto& [name, object] : playspace().ObjectReference) {
                if (Shown(object) && object->GetComponent<velmora::TouchInteractionManager>()) {
                    PressTarget(*object);
                    return true;
                }
            }
        }
        return false;
    }

    // Walks from the shown node to the end; one row a node.
    std::vector<Row> Walk(std::size_t requestsBefore, std::set<std::string> filesBefore) {
        std::vector<Row> rows;
        for (int step = 1; step <= 40 && ui().CurrentTrainingData; ++step) {
            // The node's media downloaded and dispatched, its panels laid out.
            if (!StepUntil([&] { return ui().CurrentDownloadCoroutine.IsDone(); }, 20))
                ADD_FAILURE() << "the media of node " << ui().CurrentLoadedSectionObjectId
                              << " did not arrive";
            Frames(10);
            Row row;
            row.step = step;
            row.node = std::to_string(ui().CurrentLoadedSectionObjectId) + " " +
                       ui().CurrentTrainingData->data.SectionObjectName.value_or("");
            row.templates = Templates();
            row.panels = Panels();
            const std::set<std::string> files = MediaFiles();
            std::set_difference(files.begin(), files.end(), filesBefore.begin(), filesBefore.end(),
                                std::back_inserter(row.files));
            filesBefore = files;
            const std::vector<std::string> lines = RequestLines();
            for (std::size_t i = requestsBefore; i < lines.size(); ++i)
                row.requests.push_back(lines[i].substr(0, lines[i].find('?')));
            requestsBefore = lines.size();
            rows.push_back(row);
            const int shown = ui().CurrentLoadedSectionObjectId;
            if (!Advance()) {
                ADD_FAILURE() << "node " << row.node << " offers no control; panels " << row.panels;
                break;
            }
            // The tap and dwell waits (1.5 s, 2.5 s) run on the app's fixed clock.
            if (!StepUntil(
                    [&] { return !ui().CurrentTrainingData || ui().CurrentLoadedSectionObjectId != shown; },
                    20)) {
                ADD_FAILURE() << "node " << row.node << " did not move on";
                break;
            }
        }
        return rows;
    }

    static std::string Table(const std::string& title, const std::vector<Row>& rows) {
        std::ostringstream out;
        out << "### " << title
            << "\n\n| step | template | node | panels | files written | requests "
               "|\n|---|---|---|---|---|---|\n";
        for (const Row& row : rows) {
            auto join = [](const std::vector<std::string>& items) {
                std::string text;
                for (const std::string& item : items)
                    text += (text.empty() ? "" : "<br>") + item;
                return text.empty() ? std::string("-") : text;
            };
            out << "| " << row.step << " | " << row.templates << " | " << row.node << " | " << row.panels
                << " | " << join(row.files) << " | " << join(row.requests) << " |\n";
        }
        return out.str() + "\n";
    }
    void Report(const std::string& text) {
        std::cout << text;
        std::ofstream(fs::path(RUNNER_TEST_OUTPUT_DIR) / "role-play-walk.md", std::ios::app) << text;
    }
    int TimesShown(int sectionObjectId) {
        const auto& nodes = ui().MJRC.response.data;
        const auto node = std::find_if(nodes.begin(), nodes.end(),
                                       [&](const auto& n) { return n.SectionObjectID == sectionObjectId; });
        return node == nodes.end()
                   ? 0
                   : log_.Count(engine::LogType::Log, "<b> --- ShowRoleMediadata ---- </b> " +
                                                          node->SectionObjectName.value_or(""));
    }
    bool MenuBack() {
        return StepUntil([&] { return !menu().m_TrainingButtonList.empty() && Shown(menu().m_TrainingBG); },
                         20);
    }

    storage_test::LogCapture log_;
};

TEST_F(RunnerIntegrationTest, TheOfficeRolePlayWalkedOnlineAgainAfterANewVersionAndOffline) {
    fs::remove(fs::path(RUNNER_TEST_OUTPUT_DIR) / "role-play-walk.md");
    OpenOffice();

    // Online, nothing stored.
    const std::size_t requests = RequestLines().size();
    ASSERT_TRUE(OpenTheRolePlay()) << "the role play did not open";
    const std::vector<Row> online = Walk(requests, {});
    Report(Table("Online, first visit", online));
    ASSERT_GE(online.size(), 10u);
    EXPECT_EQ(online.back().node.substr(0, 4), std::to_string(menu_test::ids::kCompleteNode));
    EXPECT_FALSE(ui().CurrentTrainingData.has_value());
    ASSERT_TRUE(MenuBack()) << "the station's menu did not come back";
    // A section fetched fresh is shown from that one answer, not fetched a second time.
    const auto& opening = online.front().requests;
    EXPECT_EQ(std::count_if(opening.begin(), opening.end(),
                            [](const std::string& line) {
                                return line.find("/getRolePlaySectionObjects") != std::string::npos;
                            }),
              1);

    // A new version of the section: the first node shows from the store, then once again.
    menu().CloseMenu();
    ASSERT_TRUE(content_.SetUpdatedOn(velmora::content::replies::kRolePlay, kRolePlaySection,
                                      "2025-01-02T03:04:05Z"));
    const int firstNode = menu_test::ids::kVisitorNode;
    const int before = TimesShown(firstNode);
    ASSERT_TRUE(OpenTheRolePlay());
    ASSERT_TRUE(StepUntil([&] { return TimesShown(firstNode) == before + 2; }, 20))
        << "not shown again after the new version";
    Frames(60);
    EXPECT_EQ(TimesShown(firstNode), before + 2) << "shown more than once more";
    ui().ResetTrainingDemo();

    // The fixture stopped: the same walk from the stored replies and media files.
    const std::set<std::string> files = MediaFiles();
    menuService_.Stop();
    menu().CloseMenu();
    const std::size_t revalidationLines = log_.lines().size();
    ASSERT_TRUE(OpenTheRolePlay()) << "the stored role play did not open";
    const std::vector<Row> offline = Walk(RequestLines().size(), files);
    Report(Table("Fixture stopped", offline));
    EXPECT_EQ(offline.size(), online.size());
    for (const Row& row : offline) {
        EXPECT_TRUE(row.files.empty()) << row.node;
        EXPECT_TRUE(row.requests.empty()) << row.node;
    }
    // The revalidations (the menu's and the section's) are the only requests; they fail and are logged.
    std::string failed;
    int failures = 0;
    for (std::size_t i = revalidationLines; i < log_.lines().size(); ++i) {
        const auto& [type, line] = log_.lines()[i];
        if (type == engine::LogType::Error && line.rfind("CheckApiForNewData", 0) == 0) {
            failed += "- " + line + "\n";
            ++failures;
        }
    }
    Report("Failed revalidations logged with the fixture stopped:\n\n" + failed + "\n");
    EXPECT_GE(failures, 2) << "the menu's and the section's revalidations";
    EXPECT_TRUE(MenuBack());
}

}  // namespace
}  // namespace runner_test
