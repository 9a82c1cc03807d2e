/*
 * Drives one project load from start to a written summary, using both events and polling. Start
 * hands the id to the state holder and begins the load; the event handlers subscribed in OnEnable
 * only record completion or failure texts. Update then waits until the loader and the space
 * manager are idle, tries a space section once if no space is showing, and finally calls Report,
 * which ends the run. The managers are looked up again at each use, so one that is absent is
 * tolerated.
 */
#include "app/ProjectOpener.h"

#include <algorithm>

#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/replies/SectionReplyFetch.h"
#include "content_loading/replies/SpaceReplyReader.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"

namespace velmora::app {
namespace {

// Null both when there is no state holder and when its loader is unset, so callers test one
// pointer.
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

// ": " and the first line of a failure text; nothing for none.
std::string Reason(const std::string& failure) {
    // Without a line break find gives npos and substr keeps the whole text; "timeout\nretry"
    // becomes ": timeout".
    return failure.empty() ? std::string() : ": " + failure.substr(0, failure.find('\n'));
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

// A manager that is absent at this moment is skipped, and its events then never reach this opener.
void ProjectOpener::OnEnable() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnProjectLoadComplete.Add({this, &ProjectOpener::HandleProjectLoadComplete});
        hub->OnContentUnavailable.Add({this, &ProjectOpener::HandleContentUnavailable});
    }
    if (DownloadManager* downloads = DownloadManager::Instance())
        downloads->OnDownloadError.Add({this, &ProjectOpener::HandleDownloadError});
    if (SpaceManager* spaces = Spaces())
        spaces->OnSpaceLoadFailed.Add({this, &ProjectOpener::HandleSpaceLoadFailed});
}

// Each Remove names the same object and method pair as its Add in OnEnable; keep the two lists in
// step.
void ProjectOpener::OnDisable() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnProjectLoadComplete.Remove({this, &ProjectOpener::HandleProjectLoadComplete});
        hub->OnContentUnavailable.Remove({this, &ProjectOpener::HandleContentUnavailable});
    }
    if (DownloadManager* downloads = DownloadManager::Instance())
        downloads->OnDownloadError.Remove({this, &ProjectOpener::HandleDownloadError});
    if (SpaceManager* spaces = Spaces())
        spaces->OnSpaceLoadFailed.Remove({this, &ProjectOpener::HandleSpaceLoadFailed});
}

void ProjectOpener::Start() {
    VelmoraManager* state = VelmoraManager::Instance();
    LoadManager* loader = Loader();
    if (!state || !loader) {
        // started_ stays false on this path, so Update does not report a second time.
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
    // awaitingSpaceReply_ holds the summary back until the section's reply has arrived or failed.
    if (!started_ || finished_ || awaitingSpaceReply_)
        return;
    const LoadManager* loader = Loader();
    const SpaceManager* spaces = Spaces();
    if ((loader && loader->IsLoading()) || (spaces && spaces->IsLoading()))
        return;
    if (completed_ && !spaceSectionTried_ && spaces && !spaces->CurrentSpace()) {
        // Set before the attempt, so a section that yields no space is not fetched again on every
        // later update.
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
    // No fetch can be made for this section when this is empty; Update then reports straight away.
    std::optional<SectionReplyFetch> fetch = SectionReplyFetch::For(*space, api->GetAppConfig());
    if (!fetch)
        return false;
    // Set before the request: if a cached reply were delivered during the call, setting it
    // afterwards would leave it true and the summary would never be written.
    awaitingSpaceReply_ = true;
    const engine::Ref<ProjectOpener> self(this);
    downloads->DownloadOrGetFromCache(
        fetch->address, fetch->key,
        [self](const CachedAssetHandler& reply) {
            // The reply can arrive after the opener is gone, so the reference is tested before any
            // member is touched.
            if (!self)
                return;
            // Cleared ahead of the early return below, so that an unreadable reply still lets
            // Update go on to the summary.
            self->awaitingSpaceReply_ = false;
            const std::optional<SpaceResponseData> response = SpaceReplyReader::Read(reply.Text());
            if (!response) {
                self->spaceFailure_ = "the space list is unreadable";
                return;
            }
            // An empty list loads nothing and records no failure; the summary then says "No space
            // loaded".
            if (SpaceManager* spaces = Spaces(); spaces && !response->data.assetdata.empty())
                spaces->LoadSpace(response->data.assetdata.front());
        },
        [self](DownloadErrors, const std::string& text) {
            if (!self)
                return;
            self->awaitingSpaceReply_ = false;
            self->spaceFailure_ = text;
        },
        {}, {std::move(fetch->check)});
    return true;
}

void ProjectOpener::Report() {
    // Set even without a stream, so Finished() turns true and Update stops.
    finished_ = true;
    if (!out)
        return;
    std::ostream& text = *out;
    const LoadManager* loader = Loader();
    if (!completed_ || !loader) {
        // A project failure takes precedence over a space failure. With id 7 and no loader:
        // "Project 7 did not open: no project loader in the scene".
        text << "Project " << projectId << " did not open"
             << Reason(failure_.empty() ? spaceFailure_ : failure_) << "\n";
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
    if (!spaceFailure_.empty())
        text << "The space did not load" << Reason(spaceFailure_) << "\n";
    text.flush();
}

}  // namespace velmora::app
