#pragma once

#include <cstdint>
#include <string>

#include "content_loading/download/DownloadCallbacks.h"
#include "core/records/ProjectSection.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

class CachedAssetHandler;
class ProjectSectionScreen;

// One section button of the section panel. Its creator sets projectSection, then calls Init
// (label and icon by the section's kind). A press hands the section to the session command
// director, which comes back to the panel and, for every matching button, to ShowProjectSection:
// the guarded entry that lets one request run per button at a time. LoadProjectSectionData sends
// the section's request through the response cache: one cached reply per section, refreshed
// whenever the device is online, checked before it replaces the cached copy; the reply fills the
// panel's sub-screen or the side menu. A failure clears the guard (except for 360 videos),
// raises OnContentUnavailable when offline and not cached, and OnDownloadCancel for galleries,
// videos and contacts. Owned by the panel; a reply that arrives after the button was destroyed
// is dropped.
class ProjectSectionButtonController : public engine::Component, public engine::IPointerClickHandler {
public:
    ProjectSection projectSection;
    engine::Ref<engine::Text> projectSectionHeader;
    engine::Ref<engine::Image> imageContainer;
    engine::SpritePtr gallerySprite;
    engine::SpritePtr panoSprite;
    engine::SpritePtr videoSprite;
    engine::SpritePtr video360Sprite;
    engine::SpritePtr contactSprite;
    engine::SpritePtr sceneSprite;
    bool waitForResponse = false;  // the click guard

    void Init();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void ShowProjectSection();
    void SetButtonColor();
    void LoadProjectSectionData(bool isDefaulSection);

    void GetGalleryDataResponse(std::int32_t projectId, std::int32_t projectSectionId);
    void GetVideoDataResponse(std::int32_t projectId, std::int32_t projectSectionId);
    void GetContactDataResponse(std::int32_t projectId, std::int32_t projectSectionId);
    void GetSpaceDataResponse(std::int32_t projectId, std::int32_t projectSectionId, bool isDefaultSection);
    void GetVideo360DataResponse(std::int32_t projectId, std::int32_t projectSectionId);
    void GetPanoDataResponse(std::int32_t projectId, std::int32_t projectSectionId);

    void OnDisable() override { waitForResponse = false; }

private:
    using ReplyHandler = void (ProjectSectionButtonController::*)(const std::string& text, bool isDefault);
    using FailureHandler = void (ProjectSectionButtonController::*)(DownloadErrors kind,
                                                                    const std::string& text);
    // Sends this button's section request; the callbacks run only while the button lives.
    void Request(bool isDefault, ReplyHandler onReply, FailureHandler onFailure);

    void OnGalleryReply(const std::string& text, bool isDefault);
    void OnVideoReply(const std::string& text, bool isDefault);
    void OnContactReply(const std::string& text, bool isDefault);
    void OnSpaceReply(const std::string& text, bool isDefault);
    void OnVideo360Reply(const std::string& text, bool isDefault);
    void OnPanoReply(const std::string& text, bool isDefault);

    // The failure rows: guard cleared or kept, OnContentUnavailable when offline and not cached,
    // then OnDownloadCancel where the row asks for it.
    void FailAndCancel(DownloadErrors kind, const std::string& text);
    void FailQuietly(DownloadErrors kind, const std::string& text);
    void FailSpace(DownloadErrors kind, const std::string& text);
    void FailKeepingGuard(DownloadErrors kind, const std::string& text);
};

}  // namespace velmora
