/*
 * Stands up a scripted content service and a runner on a small scene, so a test can drive training
 * steps and read the outcome. RolePlayReply turns node tables into reply text, the server hands
 * out that text by section id, and Start sends a step through the director for the runner to pick
 * up. Results are read from the runner's current step, from counted log lines and from the
 * server's recorded requests. The server's handlers run beside the test thread, so the texts, the
 * failure flag and the request list sit behind one mutex.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "collaboration/NetworkDirector.h"
#include "core/state/VelmoraManager.h"
#include "engine/json/Json.h"
#include "engine/storage/Paths.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/content_loading/download/DownloadTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "training/runner/AgentTrainingUI.h"

namespace runner_test {

using velmora::AgentTrainingUI;
using velmora::MixedJsonResponseClass;
using velmora::TrainingDisplayTemplate;
using Node = MixedJsonResponseClass::Data;

// One node of a hand-built role play: its id, name, the node "continue" leads to and its answers
// (answer id -> linked node id). Each node has one medium that every role sees and that no panel
// shows, so a test sees the walk alone.
struct NodeRow {
    int id;
    const char* name;
    // 0 marks the last node, from which "continue" reopens the menu. An id that no row has, such
    // as 99, closes everything instead.
    int next = 0;
    // {{1, 6}, {2, 5}} makes answer 1 lead to node 6 and answer 2 to node 5.
    std::vector<std::pair<int, int>> answers = {};
};

// Derives the medium's id from its node, so a test can name the medium of an answer without
// reading the reply: node 5 has medium 51.
inline int MediumOf(int nodeId) {
    return nodeId * 10 + 1;
}

// Fills the typed records and writes them with the engine's JSON writer. Equal rows and an equal
// version give equal text, which lets a test compare the stored file with a second call's result
// byte for byte.
inline std::string RolePlayReply(const std::vector<NodeRow>& nodes, const std::string& version) {
    MixedJsonResponseClass::Response reply;
    reply.code = 200;
    reply.UpdatedOn = version;
    for (const NodeRow& row : nodes) {
        Node node;
        node.SectionObjectID = row.id;
        node.SectionObjectName = row.name;
        node.DisplayOrder = row.next;
        // The entry node gets no medium, so it has nothing to show or answer. The std::string
        // makes this a comparison of text; two bare char pointers would compare addresses.
        if (std::string(row.name) != "START_NODE") {
            MixedJsonResponseClass::MediaFile medium;
            medium.SectionObjectID = row.id;
            medium.MediaFileID = MediumOf(row.id);
            medium.MediaFilePath = "undefined";
            medium.UpdatedOn = version;
            medium.DisplayTemplateID = 22;  // a form: no panel shows it
            medium.DisplayTemplateCategory = 9;
            // Role 7 is seen both inside and outside a private session, so visibility never holds
            // up a walk.
            medium.roles.push_back({medium.MediaFileID, 7, "everyone"});
            for (const auto& [answerId, link] : row.answers) {
                MixedJsonResponseClass::Annotation answer;
                answer.AnnotationID = answerId;
                answer.MediaFileID = medium.MediaFileID;
                answer.SectionObjectLinkID = link;
                answer.TextContent = "answer " + std::to_string(answerId);
                medium.Annotations.push_back(answer);
            }
            node.mediaFiles.push_back(medium);
        }
        reply.data.push_back(node);
    }
    return engine::json::ToString(reply);
}

// The role-play and slides routes of the content service, answering with texts the test sets;
// POSTs under "/api/" are answered "ok". Every request is recorded as "METHOD /path".
class RolePlayServer {
public:
    // Registers the routes before the server starts. The handlers capture this, so the object must
    // stay where it is while the server runs.
    RolePlayServer() {
        auto& s = server_.server();
        s.Get(R"(/api/training/product/(\d+)/getRolePlaySectionObjects)",
              [this](const httplib::Request& request, httplib::Response& response) {
                  // Recorded before the delay, so a test can see that a request has arrived while
                  // its reply is still held back. Record takes the mutex itself and the mutex is
                  // not recursive, so this call has to come before the handler's own lock.
                  Record(request);
                  // Sleeps without the lock, or SetReply and Count would block the test thread for
                  // the whole delay. The text is read after the sleep, so a reply set meanwhile is
                  // the one sent.
                  std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_.load()));
                  std::lock_guard lock(mutex_);
                  if (fail_) {
                      response.status = 500;
                      return;
                  }
                  // A section without a text gets an empty body with a success status, because
                  // operator[] creates the entry.
                  response.set_content(replies_[std::stoi(request.matches[1])], "application/json");
              });
        s.Get(R"(/api/training/getSectionObjectsBySectionID/(\d+))",
              [this](const httplib::Request& request, httplib::Response& response) {
                  Record(request);
                  std::lock_guard lock(mutex_);
                  if (fail_) {
                      response.status = 500;
                      return;
                  }
                  response.set_content(slides_[std::stoi(request.matches[1])], "application/json");
              });
        // Neither the failure flag nor the delay touches POSTs.
        s.Post(R"(/api/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content("ok", "text/plain");
        });
        server_.Start();
    }

    std::string Url(const std::string& path) const { return server_.Url(path); }
    void SetReply(int section, std::string text) {
        std::lock_guard lock(mutex_);
        replies_[section] = std::move(text);
    }
    void SetSlides(int section, std::string text) {
        std::lock_guard lock(mutex_);
        slides_[section] = std::move(text);
    }
    // Turns both GET routes to status 500. The texts are kept, so Fail(false) brings the same
    // replies back.
    void Fail(bool fail) {
        std::lock_guard lock(mutex_);
        fail_ = fail;
    }
    void SetDelayMs(int ms) { delayMs_ = ms; }
    // Counts the recorded lines that begin with the prefix, over the server's whole life: "GET"
    // takes in every GET, a longer prefix one route. Tests that loop over cases compare with an
    // earlier count.
    int Count(const std::string& prefix) const {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const std::string& line : requests_)
            count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

private:
    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        requests_.push_back(request.method + " " + request.path);
    }

    // Guards the two maps, the request list and fail_; delayMs_ is atomic instead. Mutable because
    // Count is const.
    mutable std::mutex mutex_;
    std::map<int, std::string> replies_;
    std::map<int, std::string> slides_;
    std::vector<std::string> requests_;
    bool fail_ = false;
    std::atomic<int> delayMs_{0};
    // Declared last, so it is destroyed first, while the mutex and the maps its handlers use still
    // exist.
    test_support::LoopbackServer server_;
};

// The runner on a plain scene with the hub, the fetcher, the playspace and the command director,
// against the role-play server; fresh data folders.
class RunnerScene : public ::testing::Test {
protected:
    static constexpr int kSection = 4242;
    // Spells out the number of kSection, so the two have to change together.
    static constexpr const char* kRolePlayGet = "GET /api/training/product/4242/";

    RunnerScene() {
        // Set before the runner is created, and with the "/api" that the routes above begin with.
        harness_.api().GetAppConfig().SetApiEndpoint(server_.Url("/api"));
        auto& scene = harness_.engine().scene();
        auto& managers = scene.CreateObject("RunnerManagers");
        state_ = &managers.AddComponent<velmora::VelmoraManager>();
        state_->SetUserToken("runner-token");
        playspace_ = &managers.AddComponent<velmora::PlayspaceManager>();
        state_->playspaceManager = playspace_;
        director_ = &managers.AddComponent<velmora::NetworkDirector>();
        runner_ = &scene.CreateObject("TrainingPanel").AddComponent<AgentTrainingUI>();
        harness_.hub().OnInternetUnavailable.Add(countOffline_);
        harness_.StepFrames(1);
    }
    // Runs before the members are destroyed, so the hub and the delegate both still exist here.
    ~RunnerScene() override { harness_.hub().OnInternetUnavailable.Remove(countOffline_); }

    // A section start as the menu hands it over: traverse 0 (or another), PRELOAD.
    void Start(int traverseId = 0) {
        // The node is empty and there is no slide: the step carries only ids, and PRELOAD leaves
        // it to the runner to find the content.
        director_->SyncTraining(900, "guid", traverseId, Node{}, std::nullopt,
                                velmora::TrainingSectionTypes::CONVERSATION, kSection, "",
                                TrainingDisplayTemplate::PRELOAD, -1);
    }
    // Until the node is picked from a reply and its media dispatched (it is the current step's).
    bool StepUntilShown(int sectionObjectId, double seconds = 10.0) {
        // Needs both values to agree, since the loaded id alone can still be that of an earlier
        // walk.
        return harness_.StepUntil(
            [&] {
                return runner_->CurrentLoadedSectionObjectId == sectionObjectId &&
                       CurrentNode() == sectionObjectId;
            },
            seconds);
    }
    // Gives -1 when no step is running, so it can be asked at any time.
    int CurrentNode() const {
        return runner_->CurrentTrainingData ? runner_->CurrentTrainingData->data.SectionObjectID : -1;
    }
    // How often a node was picked from a reply.
    int TimesShown(const std::string& name) const {
        return log_.Count(engine::LogType::Log, "<b> --- ShowRoleMediadata ---- </b> " + name);
    }
    int Logged(const std::string& line) const { return log_.Count(engine::LogType::Log, line); }
    int Warned(const std::string& line) const { return log_.Count(engine::LogType::Warning, line); }
    std::filesystem::path StoredReply() const {
        return engine::Paths::PersistentDataPath() / "jsonData" /
               ("ROLEPLAYSECTIONOBJECT_" + std::to_string(kSection) + "_.json");
    }

    // Declared before the harness and so destroyed after it: the service outlives the scene that
    // sends it requests.
    RolePlayServer server_;
    download_test::Harness harness_;
    storage_test::LogCapture log_;
    velmora::VelmoraManager* state_ = nullptr;
    velmora::PlayspaceManager* playspace_ = nullptr;
    velmora::NetworkDirector* director_ = nullptr;
    AgentTrainingUI* runner_ = nullptr;
    int offline_ = 0;
    // Counts only the "not connected" text and passes over other notices. Kept as a member so that
    // the constructor and the destructor hand the hub the same delegate.
    engine::Delegate<void(const std::string&, bool)> countOffline_ = [this](const std::string& text, bool) {
        offline_ += text == AgentTrainingUI::kNotConnected ? 1 : 0;
    };
};

}  // namespace runner_test
