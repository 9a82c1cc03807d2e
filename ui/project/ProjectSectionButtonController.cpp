/*
 * Turns a section button's press into the section's content on screen. A click goes out through
 * NetworkDirector and comes back to ShowProjectSection, which sets the waitForResponse guard and
 * hands the button to the panel. LoadProjectSectionData then picks a request by SectionID, and
 * Request pairs it with one reply handler and one failure handler. Replies are parsed into a
 * record that fills either the section panel or, for 360 videos and panoramas, DesignController.
 * Success handlers leave the guard set; within this class it is cleared by OnDisable and by the
 * failure handlers other than FailKeepingGuard.
 */
#include "ui/project/ProjectSectionButtonController.h"

#include "collaboration/NetworkDirector.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/replies/SpaceReplyReader.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/platform/VelmoraDebug.h"
#include "core/records/ContactRespnse.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionType.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "ui/UIManager.h"
#include "ui/project/DesignController.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/project/SectionDataRequest.h"

namespace velmora {

namespace {

// Stands alone when a handler's own parse fails; Request appends the check's finding, so a problem
// "no data" would read "The section's reply does not read as its record: no data".
constexpr const char* kUnreadableReply = "The section's reply does not read as its record";

// Looked up anew on each use, because the current widget set can differ between sending a request
// and getting its reply. Null when there is no UIManager, no current set or no panel in it, so
// callers test the result.
ProjectSectionScreen* SectionPanel() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    return set ? set->projectSectionScreen.Get() : nullptr;
}

// For log lines only. The switch has no default, so a value outside the listed kinds falls through
// to the last line.
std::string TypeName(ProjectSectionType type) {
    switch (type) {
        case ProjectSectionType::None:
            return "None";
        case ProjectSectionType::Image:
            return "Image";
        case ProjectSectionType::Video:
            return "Video";
        case ProjectSectionType::Contact:
            return "Contact";
        case ProjectSectionType::Timeline:
            return "Timeline";
        case ProjectSectionType::Space:
            return "Space";
        case ProjectSectionType::Video360:
            return "Video360";
        case ProjectSectionType::PanoImage:
            return "PanoImage";
    }
    // Reached because the type is cast from the raw SectionID, which may match no enumerator; if
    // 99 matched none, the text would be "99".
    return std::to_string(static_cast<int>(type));
}

// Filters by kind so that the failure handlers can pass on whatever error they get. Unreadable
// replies arrive here as NetworkHttpError and therefore raise nothing.
void RaiseContentUnavailable(DownloadErrors kind, const std::string& text) {
    if (kind != DownloadErrors::ContentUnavailable)
        return;
    if (EventManager* hub = EventManager::Instance())
        hub->OnContentUnavailableInvoke(text);
}

void RaiseDownloadComplete() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnDownloadCompleteInvoke(false);
}

// Parse fills a local record, so a reply that fails halfway is dropped whole and no caller sees a
// partly filled one.
template <typename Reply>
std::optional<Reply> ReadReply(const std::string& text) {
    Reply reply;
    if (!engine::json::Parse(text, reply))
        return std::nullopt;
    return reply;
}

}  // namespace

void ProjectSectionButtonController::Init() {
    if (projectSectionHeader)
        projectSectionHeader->text = projectSection.ProjectSectionName;
    engine::SpritePtr icon;
    // Only the kinds with a sprite field of their own are listed. None, Timeline and unknown ids
    // leave through the default, after the label has already been set.
    switch (static_cast<ProjectSectionType>(projectSection.SectionID)) {
        case ProjectSectionType::Image:
            icon = gallerySprite;
            break;
        case ProjectSectionType::Video:
            icon = videoSprite;
            break;
        case ProjectSectionType::Contact:
            icon = contactSprite;
            break;
        case ProjectSectionType::Space:
            icon = sceneSprite;
            break;
        case ProjectSectionType::Video360:
            icon = video360Sprite;
            break;
        case ProjectSectionType::PanoImage:
            icon = panoSprite;
            break;
        default:
            return;  // the template's icon stays
    }
    if (imageContainer)
        imageContainer->sprite = std::move(icon);
}

// The selection goes through the director, which applies it locally at once (and on every other
// member of a session) by calling back into the panel.
void ProjectSectionButtonController::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // The guard is not tested here but in ShowProjectSection, so it also holds for selections that
    // come from another member of the session.
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncProjectSectionSelection(projectSection);
}

void ProjectSectionButtonController::ShowProjectSection() {
    engine::Log::Info("waitForResponse: " + std::string(waitForResponse ? "True" : "False") +
                      " projectsectionData: " + std::to_string(projectSection.ProjectID));
    if (waitForResponse)
        return;
    // Set before the panel is called, so a second call made while the panel is still handling this
    // one returns above.
    waitForResponse = true;
    engine::Log::Info("ShowProjectSection -> " + projectSection.ProjectSectionName + "    " +
                      std::to_string(projectSection.ProjectID) + "      " +
                      std::to_string(projectSection.ProjectSectionID));
    if (ProjectSectionScreen* panel = SectionPanel())
        panel->ShowProjectSection(*this);
}

// Needs UIManager for the colour and does nothing without it. A missing panel only skips the reset
// of the other buttons.
void ProjectSectionButtonController::SetButtonColor() {
    const UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    // The reset comes first so that this button's selected colour is written last and stays.
    if (ProjectSectionScreen* panel = SectionPanel())
        panel->ResetProjectSectionButtonsColor();
    if (auto* face = gameObject().GetComponent<engine::Image>())
        face->color = ui->buttonSelectedColor;
}

// The button is highlighted whatever its kind, even when no request follows. The flag matters to
// two kinds: a default Image section sends nothing, and a default Space section loads without
// switching the screen. The other kinds ignore it.
void ProjectSectionButtonController::LoadProjectSectionData(bool isDefaulSection) {
    SetButtonColor();
    const auto type = static_cast<ProjectSectionType>(projectSection.SectionID);
    engine::Log::Info("--- ShowProjectSectionData ---> " + std::to_string(projectSection.SectionID) + "  " +
                      TypeName(type) + "    " + (isDefaulSection ? "True" : "False"));
    const std::int32_t project = projectSection.ProjectID;
    const std::int32_t section = projectSection.ProjectSectionID;
    switch (type) {
        case ProjectSectionType::Image:
            // The project loader has fetched a first gallery itself.
            if (!isDefaulSection)
                GetGalleryDataResponse(project, section);
            break;
        case ProjectSectionType::Video:
            GetVideoDataResponse(project, section);
            break;
        case ProjectSectionType::Contact:
            GetContactDataResponse(project, section);
            break;
        case ProjectSectionType::Space:
            GetSpaceDataResponse(project, section, isDefaulSection);
            break;
        case ProjectSectionType::Video360:
            GetVideo360DataResponse(project, section);
            break;
        case ProjectSectionType::PanoImage:
            GetPanoDataResponse(project, section);
            break;
        default:
            break;
    }
}

// ---- Requests ----

void ProjectSectionButtonController::GetGalleryDataResponse(std::int32_t, std::int32_t) {
    // The ids passed in are unused, here and in the video, 360 video and panorama variants:
    // Request works from projectSection, so other ids would not change what is fetched.
    Request(false, &ProjectSectionButtonController::OnGalleryReply, &ProjectSectionButtonController::FailAndCancel);
}

void ProjectSectionButtonController::GetVideoDataResponse(std::int32_t, std::int32_t) {
    Request(false, &ProjectSectionButtonController::OnVideoReply, &ProjectSectionButtonController::FailAndCancel);
}

void ProjectSectionButtonController::GetContactDataResponse(std::int32_t projectId, std::int32_t projectSectionId) {
    // The ids serve this log line only; the request itself is built from projectSection.
    engine::Log::Info("GetContactDataResponse -> " + std::to_string(projectId) + "   " +
                      std::to_string(projectSectionId));
    // Contacts have no transfer to follow: the loading panel shows a busy state without cancel.
    if (EventManager* hub = EventManager::Instance())
        hub->OnDownloadStartInvoke(nullptr);
    // Sent after the start event, so that even a reply delivered during this call finds the busy
    // state already raised. OnContactReply ends it with the complete event, FailAndCancel with the
    // cancel event.
    Request(false, &ProjectSectionButtonController::OnContactReply,
            &ProjectSectionButtonController::FailAndCancel);
}

void ProjectSectionButtonController::GetSpaceDataResponse(std::int32_t projectId, std::int32_t projectSectionId,
                                                          bool isDefaultSection) {
    engine::Log::Info("GetSpaceDataResponse -> " + std::to_string(projectId) + " " +
                      std::to_string(projectSectionId));
    // The one request that forwards the default flag; OnSpaceReply reads it to decide whether to
    // show the sub-screen.
    Request(isDefaultSection, &ProjectSectionButtonController::OnSpaceReply,
            &ProjectSectionButtonController::FailSpace);
}

void ProjectSectionButtonController::GetVideo360DataResponse(std::int32_t, std::int32_t) {
    Request(false, &ProjectSectionButtonController::OnVideo360Reply,
            &ProjectSectionButtonController::FailKeepingGuard);
}

void ProjectSectionButtonController::GetPanoDataResponse(std::int32_t, std::int32_t) {
    Request(false, &ProjectSectionButtonController::OnPanoReply, &ProjectSectionButtonController::FailQuietly);
}

// Common path of all section requests. The handlers are member pointers, called on the button only
// after it has been found alive. isDefault travels in the reply callback because the answer may
// come after this method has returned.
void ProjectSectionButtonController::Request(bool isDefault, ReplyHandler onReply, FailureHandler onFailure) {
    const APIManager* api = APIManager::Instance();
    DownloadManager* downloads = DownloadManager::Instance();
    // Empty when there is no APIManager or when SectionDataRequest has no request for this
    // section; in both cases nothing is sent and neither handler runs.
    std::optional<SectionDataRequest> request =
        api ? SectionDataRequest::For(projectSection, api->GetAppConfig()) : std::nullopt;
    if (!request || !downloads)
        return;
    VelmoraDebug::Log(request->logLine);
    // Captured in place of this, since the button can be destroyed before the answer comes; Get()
    // then yields null and the callback ends.
    const engine::Ref<ProjectSectionButtonController> self(this);
    // Copied before the call below, which moves request->check into its last argument; the reply
    // callback needs a check of its own.
    ReplyCheck check = request->check;
    downloads->DownloadOrGetFromCache(
        std::move(request->address), std::move(request->key),
        [self, onReply, onFailure, isDefault, check](const CachedAssetHandler& reply) {
            ProjectSectionButtonController* button = self.Get();
            if (!button)
                return;
            // A downloaded reply passed the check before it was stored; a copy served from the
            // cache may predate the check.
            const std::string text = reply.Text();
            // The check returns a problem text, or nothing when the reply is good; a request
            // without a check skips this step. A refusal goes to the same failure handler as a
            // failed download.
            if (const std::optional<std::string> problem = check ? check(text) : std::nullopt) {
                (button->*onFailure)(DownloadErrors::NetworkHttpError, std::string(kUnreadableReply) + ": " + *problem);
                // Keeps the reply handler from running after the failure handler, so one answer
                // ends in one outcome.
                return;
            }
            (button->*onReply)(text, isDefault);
        },
        [self, onFailure](DownloadErrors kind, const std::string& text) {
            if (ProjectSectionButtonController* button = self.Get())
                (button->*onFailure)(kind, text);
        },
        {}, {std::move(request->check)});
}

// ---- Replies ----
// A reply that does not read as its record is a failure of the request, never an empty
// sub-screen.

void ProjectSectionButtonController::OnGalleryReply(const std::string& text, bool) {
    VelmoraDebug::Log("ApiGetProjectsForGallery Data Responnse -> " + text);
    const std::optional<ProjectSectionGalleryRespnse> reply = ReadReply<ProjectSectionGalleryRespnse>(text);
    ProjectSectionScreen* panel = SectionPanel();
    // Tested before the panel, so a bad reply clears the guard and raises its events even when no
    // panel is present.
    if (!reply) {
        FailAndCancel(DownloadErrors::NetworkHttpError, kUnreadableReply);
        return;
    }
    if (!panel)
        return;
    // The gallery is filled before the panel switches to it. No complete event is raised here,
    // unlike for videos, contacts and 360 videos.
    panel->InstantiateGalleryUI(reply->data);
    panel->GoToScreen(ScreenType::Image);
}

void ProjectSectionButtonController::OnVideoReply(const std::string& text, bool) {
    VelmoraDebug::Log("ApiGetVideoDataForProject Data Responnse -> " + text);
    const std::optional<ProjectSectionVideoRespnse> reply = ReadReply<ProjectSectionVideoRespnse>(text);
    ProjectSectionScreen* panel = SectionPanel();
    if (!reply) {
        FailAndCancel(DownloadErrors::NetworkHttpError, kUnreadableReply);
        return;
    }
    if (panel) {
        panel->InstantiateVideoUI(reply->data.assetdata);
        panel->GoToScreen(ScreenType::Video);
    }
    // Outside the panel test, so the complete event is raised for every readable reply, even with
    // no panel to fill.
    RaiseDownloadComplete();
}

void ProjectSectionButtonController::OnContactReply(const std::string& text, bool) {
    engine::Log::Info("ApiGetContactDataResponse Data Responnse -> " + text);
    const std::optional<ContactRespnse> reply = ReadReply<ContactRespnse>(text);
    ProjectSectionScreen* panel = SectionPanel();
    if (!reply) {
        FailAndCancel(DownloadErrors::NetworkHttpError, kUnreadableReply);
        return;
    }
    if (panel) {
        panel->InstantiateContactUI(reply->data);
        panel->GoToScreen(ScreenType::Contact);
    }
    RaiseDownloadComplete();
}

void ProjectSectionButtonController::OnSpaceReply(const std::string& text, bool isDefault) {
    engine::Log::Info("ApiGetAssetDataForProject3DSpace Data Responnse -> " + text);
    // Spaces go through their own reader instead of ReadReply; an empty result is treated as a
    // failure in the same way.
    const std::optional<SpaceResponseData> reply = SpaceReplyReader::Read(text);
    ProjectSectionScreen* panel = SectionPanel();
    if (!reply) {
        FailSpace(DownloadErrors::NetworkHttpError, kUnreadableReply);
        return;
    }
    if (!panel)
        return;
    panel->InstantiateSpaceButtons(reply->data);
    // For a default section the space buttons are made but the current screen stays; with
    // isDefault false the panel moves on to the Space screen.
    if (!isDefault)
        panel->GoToScreen(ScreenType::Space);
}

void ProjectSectionButtonController::OnVideo360Reply(const std::string& text, bool) {
    VelmoraDebug::Log("ApiGetVideo360DataForProject Data Responnse -> " + text);
    const std::optional<ProjectSectionVideo360Response> reply = ReadReply<ProjectSectionVideo360Response>(text);
    if (!reply) {
        FailKeepingGuard(DownloadErrors::NetworkHttpError, kUnreadableReply);
        return;
    }
    if (DesignController* design = DesignController::Instance()) {
        design->OnVideo360Select();
        // Old buttons go before new ones are made, so loading the section again does not stack a
        // second set. An empty assetdata leaves the list empty.
        design->ClearVideo360Buttons();
        for (const Video360AssetData& video : reply->data.assetdata)
            design->InstantiateVideo360Buttons(video);
    }
    RaiseDownloadComplete();
}

void ProjectSectionButtonController::OnPanoReply(const std::string& text, bool) {
    VelmoraDebug::Log("ApiGetProjectsForPanos Data Responnse -> " + text);
    const std::optional<ProjectSectionPanoRespnse> reply = ReadReply<ProjectSectionPanoRespnse>(text);
    if (!reply) {
        FailQuietly(DownloadErrors::NetworkHttpError, kUnreadableReply);
        return;
    }
    // Panoramas are shown through DesignController, not the section panel, and no complete event
    // follows.
    if (DesignController* design = DesignController::Instance()) {
        design->OnPanoSelect();
        design->InitPano(reply->data);
    }
}

// ---- Failures ----

// Galleries, videos and contacts: the panel closes where a sub-screen was showing.
void ProjectSectionButtonController::FailAndCancel(DownloadErrors kind, const std::string& text) {
    // Cleared before the events, so a listener that shows the section again from one of them is
    // not turned away by the guard.
    waitForResponse = false;
    RaiseContentUnavailable(kind, text);
    if (EventManager* hub = EventManager::Instance())
        hub->OnDownloadCancelInvoke();
}

// Used for panoramas: the guard opens again, but no cancel event is raised.
void ProjectSectionButtonController::FailQuietly(DownloadErrors kind, const std::string& text) {
    waitForResponse = false;
    RaiseContentUnavailable(kind, text);
}

// Used for spaces: like FailQuietly, with the error also written to the log.
void ProjectSectionButtonController::FailSpace(DownloadErrors kind, const std::string& text) {
    waitForResponse = false;
    engine::Log::Error("ApiGetAssetDataForProject3DSpace Error " + text);
    RaiseContentUnavailable(kind, text);
}

// Used for 360 videos. waitForResponse stays true, so ShowProjectSection keeps returning early
// until OnDisable, or code outside this class, resets it.
void ProjectSectionButtonController::FailKeepingGuard(DownloadErrors kind, const std::string& text) {
    RaiseContentUnavailable(kind, text);
}

}  // namespace velmora
