#include "app/ProjectOpener.h"

#include <algorithm>

#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/records/SpaceResponseData.h"
#include "core/state/VelmoraManager.h"
#include "engine/json/Json.h"

namespace velmora::app {
namespace {

LoadManager* Loader() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->loadManager.Get() : nullptr;
}

SpaceManager* Spaces() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->spaceManager.Get() : nullptr;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void ReportSpace(std::ostream& out, const SpaceManager& spaces) {
    const SpaceAssetData* space = spaces.CurrentSpace();
    if (!space) {
        out << "No space loaded\n";
        return;
    }
    out << "Space " << space->SectionObjectID << " " << Quoted(space->SectionObjectName) << " from "
        << space->MediaFilePath << "\n";
    // Levels are listed only for a dollhouse of several floors; a single floor has none.
    if (const engine::SceneObject* dollhouse = spaces.CurrentDollHouse()) {
        const std::size_t levels = spaces.dollhouseFloorsList.size();
        out << "  dollhouse " << dollhouse->name() << ", "
            << (levels == 0 ? std::string("one floor") : std::to_string(levels) + " levels") << "\n";
    }
    if (const engine::SceneObject* realscale = spaces.CurrentRealscale())
        out << "  real scale " << realscale->name() << "\n";
}

}  // namespace

void ProjectOpener::OnEnable() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnProjectLoadComplete.Add({this, &ProjectOpener::HandleProjectLoadComplete});
        hub->OnContentUnavailable.Add({this, &ProjectOpener::HandleContentUnavailable});
    }
    if (DownloadManager* downloads = DownloadManager::Instance())
        downloads->OnDownloadError.Add({this, &ProjectOpener::HandleDownloadError});
}

void ProjectOpener::OnDisable() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnProjectLoadComplete.Remove({this, &ProjectOpener::HandleProjectLoadComplete});
        hub->OnContentUnavailable.Remove({this, &ProjectOpener::HandleContentUnavailable});
    }
    if (DownloadManager* downloads = DownloadManager::Instance())
        downloads->OnDownloadError.Remove({this, &ProjectOpener::HandleDownloadError});
}

void ProjectOpener::Start() {
    VelmoraManager* state = VelmoraManager::Instance();
    LoadManager* loader = Loader();
    if (!state || !loader) {
        failure_ = "no project loader in the scene";
        Report();
        return;
    }
    state->SetProjectId(projectId);
    started_ = true;
    loader->LoadProject();
}

// The load has ended when the loader waits for nothing and no space is being built.
void ProjectOpener::Update() {
    if (!started_ || finished_ || awaitingSpaceReply_)
        return;
    const LoadManager* loader = Loader();
    const SpaceManager* spaces = Spaces();
    if ((loader && loader->IsLoading()) || (spaces && spaces->IsLoading()))
        return;
    if (completed_ && !spaceSectionTried_ && spaces && !spaces->CurrentSpace()) {
        spaceSectionTried_ = true;
        if (OpenFirstSpaceSection())
            return;
    }
    Report();
}

bool ProjectOpener::OpenFirstSpaceSection() {
    const LoadManager* loader = Loader();
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    if (!loader || !downloads || !api)
        return false;
    const auto& sections = loader->currentProject.data.projectSections;
    const auto space = std::find_if(sections.begin(), sections.end(), [](const ProjectSection& section) {
        return section.SectionID == static_cast<std::int32_t>(ProjectSectionType::Space);
    });
    if (space == sections.end())
        return false;
    const CachedAsset key(
        {std::to_string(space->ProjectID), "Spaces" + std::to_string(space->ProjectSectionID)},
        CachedAssetType::CachedResponses, engine::Hash128::Compute("Spaces"));
    const std::string address = api->GetAppConfig().projectSectionAPI.ApiGetAssetDataForProject3DSpace(
        space->ProjectID, space->ProjectSectionID);
    awaitingSpaceReply_ = true;
    const engine::Ref<ProjectOpener> self(this);
    downloads->DownloadOrGetFromCache(
        address, key,
        [self](const CachedAssetHandler& reply) {
            if (!self)
                return;
            self->awaitingSpaceReply_ = false;
            SpaceResponseData response;
            engine::json::Parse(CustomExtensions::SanitizeJson(reply.Text()), response);
            if (SpaceManager* spaces = Spaces(); spaces && !response.data.assetdata.empty())
                spaces->LoadSpace(response.data.assetdata.front());
        },
        [self](DownloadErrors, const std::string& text) {
            if (!self)
                return;
            self->awaitingSpaceReply_ = false;
            self->failure_ = text;
        });
    return true;
}

void ProjectOpener::Report() {
    finished_ = true;
    if (!out)
        return;
    std::ostream& text = *out;
    const LoadManager* loader = Loader();
    if (!completed_ || !loader) {
        text << "Project " << projectId << " did not open"
             << (failure_.empty() ? std::string() : ": " + failure_.substr(0, failure_.find('\n'))) << "\n";
        return;
    }
    const Data& project = loader->currentProject.data;
    text << "Project " << project.ProjectId << " " << Quoted(project.ProjectName) << ", "
         << project.projectSections.size() << " sections\n";
    for (const ProjectSection& section : project.projectSections)
        text << "  section " << section.ProjectSectionID << " " << section.SectionName << " "
             << Quoted(section.ProjectSectionName) << "\n";
    if (const SpaceManager* spaces = Spaces())
        ReportSpace(text, *spaces);
    text.flush();
}

}  // namespace velmora::app
