#pragma once

#include <string>

#include "core/events/RequestPointers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/loading/TrackedRequest.h"
#include "ui/shell/ScreenBase.h"

namespace velmora {

struct Project;
struct SpaceAssetData;

// The loading panel of one widget set: the project logo, a progress slider that follows the
// current transfer once a frame, and the way out. It is driven by the hub's project, transfer and
// availability events while enabled, and by ShowLoading / HideLoading. A known running transfer
// offers the cancel button, which aborts it and raises OnDownloadCancel; while the panel covers a
// project load without such a transfer, the close button takes its place and abandons the load
// (the project is torn down and the home screen returns), so a project load can always be left.
// Cancelling during a project load tears the project down; a later section or space transfer
// only hides the panel. Owned by its scene object; it keeps the followed request shared with its
// fetcher and never disposes it.
class LoadingScreen : public ScreenBase {
public:
    engine::Ref<engine::SceneObject> loadingPanel;
    engine::Ref<engine::Image> projectLogo;
    engine::Ref<engine::Slider> downloadSlider;
    engine::Ref<engine::Button> cancelDownloadButton;
    // The way out while a project load has no transfer to cancel.
    engine::Ref<engine::Button> closeDownloadButton;
    // A project load has begun and neither completed, been cancelled nor found unavailable.
    bool isProjectLoading = false;
    // The slider follows downloadWebRequest once a frame.
    bool isDownloading = false;
    TrackedRequest downloadWebRequest;

    void ShowLoading();
    void HideLoading();
    // The cancel button: aborts the remembered transfer when it still runs, then raises
    // OnDownloadCancel; nothing when no transfer was ever remembered.
    void OnCancelDownloadClick();
    // The close button: abandons the project load that the panel covers.
    void OnCloseLoadingClick();
    // The project logo shows the app's own logo again.
    void ResetLoadingLogo();
    void SetProjectLogo(const engine::SpritePtr& logo);
    void GoBack() override {}

    // Hub handlers.
    void BeforeProjectLoad();
    void OnProjectLoadComplete(const Project& project);
    void OnDownloadStart(const WebRequestPtr& request);
    void OnDownloadComplete(bool isDefaultSection);
    void OnDownloadCancel();
    void BeforeSpaceLoad();
    void OnDownloadStartSpaceAsset(const SpaceAssetData& space, const ArchiveRequestPtr& request);
    void OnDownloadCancelSpaceAsset() { OnDownloadCancel(); }
    void OnDownloadCompleteSpaceAsset(const SpaceAssetData& space);
    void OnSpaceLoadComplete(const SpaceAssetData& space);
    void OnInternetUnavailable(const std::string& message, bool enableCloseButton);
    void OnContentUnavailable(const std::string& message);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen(bool on);
    void StartTransfer(TrackedRequest request);
    // The slider to `value`, the cancel button and the close button updated.
    void SetSlider(float value);
    void ShowCancel(bool show);
    void StopFollowing();
    // True while the project loader has a load in progress.
    static bool ProjectLoadInProgress();
    void RefreshWayOut();
};

}  // namespace velmora
