#include "app/ProjectOpener.h"

#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/space/SpaceManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"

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
    if (const engine::SceneObject* dollhouse = spaces.CurrentDollHouse())
        out << "  dollhouse " << dollhouse->name() << ", " << spaces.dollhouseFloorsList.size()
            << " levels\n";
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
    if (!started_ || finished_)
        return;
    const LoadManager* loader = Loader();
    const SpaceManager* spaces = Spaces();
    if ((loader && loader->IsLoading()) || (spaces && spaces->IsLoading()))
        return;
    Report();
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
    if (const SpaceManager* spaces = Spaces(); spaces && !loader->spaceAssetDataArray.empty())
        ReportSpace(text, *spaces);
    text.flush();
}

}  // namespace velmora::app
