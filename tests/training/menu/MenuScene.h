#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProjectOpener.h"
#include "core/service/TrainingAPI.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "tests/support/ContentRootCopy.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/content-service/SignInToken.h"
#include "training/menu/TrainingButton.h"
#include "training/menu/TrainingMenu.h"
#include "training/runner/AgentTrainingUI.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/menus/MenuManager.h"

namespace menu_test {

using app_test::ids::kHarbourOffice;
namespace ids = velmora::sample::ids;
namespace replies = velmora::content::replies;

// One entry of a menu reply the tests write.
struct Entry {
    std::string family;
    int familyId;
    std::string section;
    int sectionId;
};

// The app opened on the Harbour Office (signed in as Ada, the runner active) against a fixture
// that serves a copy of the sample content, so a test can rewrite the menus the fixture answers;
// the fixture logs every request it answers.
class MenuScene : public app_test::AppScene {
protected:
    void OpenOffice() {
        ASSERT_TRUE(content_.Copied());
        ASSERT_TRUE(menuService_.Started()) << menuService_.Error();
        token_ = velmora::testing::SignInToken(menuService_, app_test::kAdaEmail, app_test::kAdaPassword);
        const std::string& token = token_;
        ASSERT_FALSE(token.empty()) << "Ada did not sign in";
        velmora::app::CommandLine options = Options(true);
        options.openProject = kHarbourOffice;
        options.tablet = true;
        StartApp(options, menuService_.BaseUrl());
        state().SetUserToken(token);
        auto* opener = scene().FindObjectOfType<velmora::app::ProjectOpener>(true);
        ASSERT_NE(opener, nullptr);
        ASSERT_TRUE(StepUntil([&] { return opener->Finished(); }, 30)) << "the office did not load in time";
        ASSERT_TRUE(opener->Succeeded());
        Frames(3);
    }

    velmora::TrainingMenu& menu() {
        return *velmora::UIManager::Instance()->CurrentPlatformUI()->menuManager->trainingMenu;
    }
    velmora::MenuManager& menus() {
        return *velmora::UIManager::Instance()->CurrentPlatformUI()->menuManager;
    }
    velmora::PlayspaceManager& playspace() { return *state().playspaceManager; }
    velmora::AgentTrainingUI& runner() { return *velmora::AgentTrainingUI::Instance(); }
    bool LoadingShown() {
        const auto& screen = velmora::UIManager::Instance()->CurrentPlatformUI()->loadingScreen;
        return screen && screen->loadingPanel && screen->loadingPanel->activeSelf();
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& panel) { return panel && panel->activeSelf(); }

    static std::vector<std::string> Labels(const std::vector<engine::Ref<velmora::TrainingButton>>& buttons) {
        std::vector<std::string> labels;
        for (const auto& button : buttons)
            labels.push_back(button && button->buttonText ? button->buttonText->text : "<gone>");
        return labels;
    }
    // Steps the frames of `seconds` of the app's fixed clock.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // ---- What the fixture serves ----
    std::filesystem::path FixtureMenu(int product) const {
        return content_.ReplyPath(replies::kTrainingMenu, product);
    }
    static std::string MenuText(const std::string& productName, const std::string& updatedOn,
                                const std::vector<Entry>& entries) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Entry& entry : entries)
            list.push_back({{"SectionID", 8},
                            {"SectionName", "CONVERSATION"},
                            {"TrainingSectionID", entry.sectionId},
                            {"TrainingSectionName", entry.section},
                            {"TrainingFamilyName", entry.family},
                            {"TrainingFamilyID", entry.familyId}});
        nlohmann::ordered_json data{{"ProductID", ids::kTrainingProduct},
                                    {"ProductName", productName},
                                    {"UpdatedOn", updatedOn},
                                    {"TrainingMenu", list}};
        return nlohmann::ordered_json{{"Code", 200}, {"Data", data}, {"Message", "Training menu"}}.dump();
    }
    // Replaces the menu the fixture answers for the product (whole, as the service reads it).
    void ServeMenu(int product, const std::string& text) {
        const std::filesystem::path path = FixtureMenu(product);
        const std::filesystem::path temporary = path.string() + ".new";
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << text;
        std::filesystem::rename(temporary, path);
    }
    // Rewrites one field of the served menu's "Data".
    void SetServedField(int product, const std::string& key, const std::string& value) {
        std::ifstream in(FixtureMenu(product), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto reply = nlohmann::ordered_json::parse(text.str());
        reply["Data"][key] = value;
        ServeMenu(product, reply.dump());
    }

    // ---- The app's training store ----
    static std::filesystem::path StoredMenu(const std::string& guid, int product) {
        const auto kind = guid.empty() ? velmora::TrainingApiEnums::TRAININGMENU
                                       : velmora::TrainingApiEnums::TRAININGMENUBYGUID;
        return engine::Paths::PersistentDataPath() / "jsonData" /
               (velmora::TrainingAPI().GetApiData(kind, product, guid).UniqueName + ".json");
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The fixture's answers to menu queries so far.
    int MenuRequests() {
        int count = 0;
        for (const std::string& line : velmora::testing::ContentServiceProcess::RequestLogLines(requestLog_))
            count += line.find("/training/getTrainingSectionByProduct") != std::string::npos ? 1 : 0;
        return count;
    }

    // Opens the product's menu as the station's tap does (loading panel, all menus hidden first)
    // and waits until its family list is complete: `families` buttons and the background shown.
    bool OpenFamilyList(const std::string& guid, int product, std::size_t families) {
        menus().ShowTrainingMenu(ids::kStationId, guid, product);
        return StepUntil([&] {
            return menu().m_TrainingButtonList.size() == families && menu().mainBackground &&
                   menu().mainBackground->gameObject().activeSelf();
        });
    }

    // A private session created at the fixture, as the session panel creates one; its id.
    int CreatePrivateSession() {
        httplib::Client client("127.0.0.1", menuService_.Port());
        const auto reply = client.Post(
            "/api/privateSession/createPrivateSession&token=" + token_,
            httplib::Params{
                {"PrivateSessionName", "menu-test"}, {"VirtualUser", "false"}, {"OrganizationID", "1"}});
        if (!reply)
            return 0;
        const auto json = nlohmann::json::parse(reply->body, nullptr, false);
        return json.is_object() && json.contains("Data") ? json["Data"].value("PrivateSessionID", 0) : 0;
    }

    std::string token_;
    test_support::ContentRootCopy content_;
    test_support::TempFolder logFolder_;
    std::string requestLog_ = (logFolder_.path() / "requests.log").string();
    velmora::testing::ContentServiceProcess menuService_{
        velmora::testing::ContentServiceProcess::DefaultBinary(),
        content_.Root().string(),
        {"--request-log", requestLog_}};
};

}  // namespace menu_test
