#pragma once

#include "tools/content-service/ContentCatalog.h"
#include "tools/content-service/FaultInjector.h"
#include "tools/content-service/PanelLocationStore.h"
#include "tools/content-service/ServiceOptions.h"
#include "tools/content-service/TokenRegistry.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::content {

// One request to the REST interface, as the handlers see it: the path segments after "/api", the
// query (including a "&token=..." that follows the path directly), the form fields of a POST.
struct ApiCall {
    std::vector<std::string> segments;
    httplib::Params query;
    httplib::Params form;
    std::string token;

    std::string Query(const std::string& key) const;
    std::string Form(const std::string& key) const;
    bool HasForm(const std::string& key) const { return form.count(key) != 0; }
};

struct ApiReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// The content service over a folder of sample content: the REST interface under "/api", the
// storage and image-storage endpoints under "/storage" and "/images", and "/checkServerStatus".
class ContentService {
public:
    ContentService(ContentCatalog catalog, const ServiceOptions& options);

    // Binds 127.0.0.1 on the given port (0: any free port); returns the port or -1.
    int Bind(int port);
    // Serves until Stop; returns false when the server could not run.
    bool Listen();
    void Stop();

private:
    using Handler = ApiReply (ContentService::*)(const ApiCall&);
    struct Route {
        std::string method;
        std::vector<std::string> pattern;  // literal segments, "{}" for a captured one
        Handler handler;
    };

    void HandleApi(const httplib::Request& request, httplib::Response& response);
    void HandleMedia(const char* endpointDir, const httplib::Request& request, httplib::Response& response);
    void Send(const ApiReply& reply, httplib::Response& response) const;
    void SendSize(const std::filesystem::path& path, httplib::Response& response) const;
    std::string ExpandMarkers(std::string text) const;

    // Access rules (see the table in ContentService.cpp).
    std::optional<ApiReply> RequireUser(const ApiCall& call, int* userId) const;
    std::optional<ApiReply> RequireProjectAccess(const ApiCall& call, int projectId) const;
    ApiReply ReplyFile(const std::string& folder, const std::string& name) const;

    ApiReply SignIn(const ApiCall& call);
    ApiReply TokenSignIn(const ApiCall& call);
    ApiReply DeviceLoginPage(const ApiCall& call);
    ApiReply VersionCheck(const ApiCall& call);
    ApiReply ProjectDetails(const ApiCall& call);
    ApiReply ProjectsForUser(const ApiCall& call);
    ApiReply PublicProjects(const ApiCall& call);
    ApiReply SideLoadedProject(const ApiCall& call);
    ApiReply SectionObjectDetails(const ApiCall& call);
    ApiReply GalleryData(const ApiCall& call);
    ApiReply ContactData(const ApiCall& call);
    ApiReply SpaceData(const ApiCall& call);
    ApiReply VideoData(const ApiCall& call);
    ApiReply TrainingMenuByProduct(const ApiCall& call);
    ApiReply TrainingMenuByGuid(const ApiCall& call);
    ApiReply RolePlaySectionObjects(const ApiCall& call);
    ApiReply SectionObjectsBySection(const ApiCall& call);
    ApiReply FeedbackQuestions(const ApiCall& call);
    ApiReply AddTrainingFormResponses(const ApiCall& call);
    ApiReply AddTrainingSectionInfo(const ApiCall& call);
    ApiReply UpdateTrainingSectionEndTime(const ApiCall& call);
    ApiReply GetLocationRecord(const ApiCall& call);
    ApiReply CreateLocationRecord(const ApiCall& call);
    ApiReply CreatePrivateSession(const ApiCall& call);
    ApiReply AddUserToPrivateSession(const ApiCall& call);
    ApiReply SectionReply(const ApiCall& call, const char* folder);
    ApiReply TrainingSectionReply(const ApiCall& call, std::size_t index, const char* folder,
                                  bool signedInOnly);

    ContentCatalog catalog_;
    FaultInjector faults_;
    TokenRegistry tokens_;
    PanelLocationStore panels_;
    httplib::Server server_;
    std::vector<Route> routes_;
    std::atomic<int> port_{0};
    std::atomic<bool> listenEnded_{false};

    std::mutex sessionsMutex_;
    std::set<int> privateSessions_;
    int nextPrivateSession_ = 3001;
    int nextSectionInfo_ = 4001;
};

}  // namespace velmora::content
